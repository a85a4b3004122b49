/*
 * Scales each turn by frame time: at the defaults, 0.02 s gives 2 degrees.
 */
#include "game/MainGame/FX/Curves/MergeGame/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::MergeGame {

void Rotator::LateUpdate() {
    transform().Rotate(direction * (speed * engine::Time::DeltaTime() * 100.0f));
}

}  // namespace game::MergeGame
