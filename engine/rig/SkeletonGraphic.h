#pragma once
#include "engine/render/RectF.h"
#include "engine/rig/SkeletonComponent.h"

namespace engine {

/// A skeletal figure on a canvas (customers on order cards, speakers in
/// dialogues). Until the canvas places it by its rectangle, it is drawn in
/// `rect`, in canvas pixels (y down), by whoever draws the canvas.
class SkeletonGraphic final : public SkeletonComponent {
public:
    RectF rect{0.0f, 0.0f, 200.0f, 300.0f};
    bool raycastTarget = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonGraphic>(*this); }
};

}  // namespace engine
