#pragma once
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace game {

/// The edit button a done task leaves in its environment.
struct TaskButtonDataSO {
    engine::Vector2 buttonPlacementLocalToEnvironment;  // in the environment's task-button holder, depth 0
    engine::SpritePtr taskControlSprite;
    bool isFlipped = false;  // turned half round the vertical axis
};

}  // namespace game
