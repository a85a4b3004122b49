#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// Holds the back key while the tutorial's dim background shows: one block
/// when its object is enabled, released when it is disabled. On the background.
class TutorialBGAnimation final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialBGAnimation>(*this);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holding_ = false;
};

}  // namespace game
