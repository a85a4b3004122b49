#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

/// What one track of a clip drives on its target object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerZ,  // degrees; the x and y turns are kept
    ColorR,       // through the target's IAnimatedColor
    ColorG,
    ColorB,
    ColorA,
    Alpha,   // the target's IAnimatedAlpha, else its IAnimatedColor's alpha
    Active,  // the object's own active flag: on at 0.5 and above
};

/// The content name of a property ("LocalPositionX", ...), and back.
std::string_view PropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

/// One animated value: which object (a path of child names below the animator's
/// object, "" for the object itself), which property, and its curve over the
/// clip's seconds.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

/// A named piece of animation: tracks over `length` seconds. Held by value in
/// its AnimatorController; states refer to clips by name.
struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds, >= 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

}  // namespace engine
