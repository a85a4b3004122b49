#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace app {

class DemoWidget;

/// The demo's button: a press and a release inside its widget's rectangle is
/// a click, which counts up a saved number (so the prefs dump shows it) and
/// writes it on the label. On the demo's button object, next to its DemoWidget.
class DemoButton final : public engine::Behaviour {
public:
    static constexpr const char* kTapsKey = "Demo.Taps";

    int clicks() const { return clicks_; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoButton>(*this); }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCount();

    engine::Weak<DemoWidget> widget_;
    bool pressedInside_ = false;
    int clicks_ = 0;
};

}  // namespace app
