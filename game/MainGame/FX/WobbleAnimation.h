#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The short squash of a pressed item. One wobble per target at a time. A
/// manager of the board.
class WobbleAnimation final : public Manager<WobbleAnimation> {
public:
    float seconds = 0.2f;  // game time

    void PlayWobbleAnimation(engine::Transform& target, std::function<void()> action);

private:
    engine::Routine Wobble(engine::Weak<engine::GameObject> target, engine::Vector3 scale);
    std::vector<engine::Weak<engine::GameObject>> wobbling_;
};

}  // namespace game
