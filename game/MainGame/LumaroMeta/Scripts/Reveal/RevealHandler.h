#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Shows a finished scenario's restyling at its end: the character on a
/// stage, then the room. Held by the story manager's object. Until the
/// stages exist the sequence is empty: it keeps the room and calls back at
/// once, so the scenario's last tasks still run on.
class RevealHandler final : public engine::Behaviour {
public:
    std::shared_ptr<const ScenarioEntitySO> room;  // the room of the running reveal

    /// Calls onComplete once the whole reveal has ended.
    void BeginRevealSequence(std::shared_ptr<const ScenarioEntitySO> character,
                             std::shared_ptr<const ScenarioEntitySO> roomData,
                             std::function<void()> onComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RevealHandler>(*this);
    }
};

}  // namespace game
