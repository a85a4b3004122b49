#pragma once
#include "engine/math/Color.h"

namespace engine {

/// A component whose tint an animation clip may drive (images, sprites, texts).
/// The animator finds it with GetComponent on a track's target and writes the
/// colour tracks through it; the component keeps owning its colour.
class IAnimatedColor {
public:
    virtual ~IAnimatedColor() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace engine
