#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

/// Scales a root canvas so that a layout made for a reference resolution fits
/// any screen: the scale is matched to the width, the height or a blend of
/// both (in log space, so halving and doubling balance). Lives next to the
/// Canvas on the canvas's root; read by the canvas every frame.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{540.0f, 960.0f};
    float matchWidthOrHeight = 0.0f;  // 0 = match width, 1 = match height
    float scaleFactor = 1.0f;         // ConstantPixelSize only

    /// Canvas units to pixels for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }
};

}  // namespace engine
