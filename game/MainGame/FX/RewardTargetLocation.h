#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Marks where flights of an event's tokens end: an event's progress button
/// carries one with the token id, and the event reads its target.
class RewardTargetLocation final : public engine::Behaviour {
public:
    ComponentId id;
    engine::Weak<engine::GameObject> target;  // none: this object

    engine::GameObject& Target() { return target.Get() != nullptr ? *target.Get() : gameObject(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardTargetLocation>(*this);
    }
};

}  // namespace game
