#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// What the canvas needs of a camera: the two conversions between screen
/// pixels (origin bottom-left, y up, z = distance in front of the camera) and
/// world points. The world module's camera implements it; a canvas holds it as
/// a Weak. A canvas with no camera treats world space as screen pixels.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
};

}  // namespace engine
