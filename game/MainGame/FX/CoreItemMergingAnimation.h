#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The particle effects of the board (merge, spawn, destroy). Until the
/// effects exist these play nothing. A manager of the board.
class CoreItemMergingAnimation final : public Manager<CoreItemMergingAnimation> {
public:
    void PlayMergingEffect(engine::Transform&, int) {}
    void ItemSpawnEffect(engine::Vector3) {}
    void PlayBreakableItemDestroyEffect(engine::Transform&) {}
};

}  // namespace game
