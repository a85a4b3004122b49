#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A progress bar that sizes a rectangle along one axis, keeping its
/// anchors. On the bar's object, set up by the screen's template.
class RectFillBar final : public engine::Behaviour {
public:
    engine::Weak<engine::RectTransform> rectTransform;  // the sized rectangle; none: this object's
    engine::RectTransform::Axis axis = engine::RectTransform::Axis::Horizontal;
    float minimumFillAmount = 0.0f;  // the least amount drawn, 0..1
    float fillSize = 0.0f;           // size along axis at a full bar, canvas units

    /// Size along axis = fillSize x amount clamped to minimumFillAmount..1.
    void Fill(float amount);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RectFillBar>(*this); }
};

}  // namespace game
