#pragma once
#include <vector>

namespace engine {

/// One key of a bone track: at `time` seconds into the animation the bone
/// takes value (a, b): rotation in degrees (b unused), translation in
/// skeleton units, or scale factors.
struct BoneKey {
    float time = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
};

/// The keyframed motion of one bone inside one animation. Rotation and
/// translation add to the bone's setup pose, scale multiplies it. Values are
/// linear between keys and hold their first and last key outside them.
struct BoneTimeline {
    int bone = 0;                 // index into the skeleton's bones
    std::vector<BoneKey> rotate;  // degrees, counter-clockwise
    std::vector<BoneKey> translate;
    std::vector<BoneKey> scale;

    /// The value of a track at a time; `fallback` when the track has no key.
    static BoneKey Sample(const std::vector<BoneKey>& keys, float time, BoneKey fallback);
};

}  // namespace engine
