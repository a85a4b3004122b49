#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/CharacterRig/CustomerRigAnimation.h"

namespace game {

/// The Dog Rescue dog: the customers' canvas figure of the dog, played by
/// mood like a customer (in, idle, happy). Stateless; the event's views
/// place one each.
class DogRescueFigure final {
public:
    static constexpr const char* kCharacterId = "Dog";

    /// The figure under parent, filling it, with its player; null without a figure.
    static CustomerRigAnimation* Place(engine::GameObject& parent, const engine::Template* figure);
};

}  // namespace game
