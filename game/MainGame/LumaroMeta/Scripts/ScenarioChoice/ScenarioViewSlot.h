#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// The parts of an episode card of an older overview layout. Nothing fills
/// it: Init leaves the card as the content built it.
class ScenarioViewSlot final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> slotTitleText;
    engine::Weak<engine::GameObject> lockBackgroundObject;
    engine::Weak<engine::Text> infoText;
    engine::Weak<engine::GameObject> viewButtonObject;
    engine::Weak<engine::GameObject> enterButtonObject;
    engine::Weak<engine::GameObject> lockedEnterButtonObject;
    engine::Weak<engine::GameObject> inProgressObject;

    void Init() {}

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioViewSlot>(*this);
    }
};

}  // namespace game
