#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace engine {
class Text;
}

namespace demo {

/// Counts the clicks of the demo's button into the preferences (so the prefs
/// dump shows them and they survive a restart) and writes the count on the
/// button's label. On the button object, next to its engine::Button; the
/// label is the Text on its child "Label".
class DemoButton final : public engine::Behaviour {
public:
    static constexpr const char* kTapsKey = "Demo.Taps";

    int clicks() const { return clicks_; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoButton>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Count();
    void ShowCount();

    engine::Weak<engine::Text> label_;
    int clicks_ = 0;
};

}  // namespace demo
