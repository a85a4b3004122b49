#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace game {

/// One key of a CustomAnimator: a local pose and how long the move from it
/// to the next key takes.
struct AnimationKeyData {
    float keyDuration = 1.0f;  // seconds of the transition that starts at this key, > 0
    engine::Vector3 position;
    engine::Quaternion qRotation = engine::Quaternion::Identity();
    engine::Vector3 scale = engine::Vector3::One();

    AnimationKeyData() = default;
    AnimationKeyData(engine::Vector3 keyPosition, engine::Vector3 keyScale, engine::Quaternion keyRotation)
        : position(keyPosition), qRotation(keyRotation), scale(keyScale) {}
};

}  // namespace game
