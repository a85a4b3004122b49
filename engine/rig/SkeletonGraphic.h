#pragma once
#include "engine/rig/SkeletonComponent.h"

namespace engine {

/// A skeletal figure on a canvas (customers on order cards, speakers in
/// dialogues). The canvas drawer draws it in its object's RectTransform (the
/// object needs one), at its place in the canvas order, faded by the canvas
/// groups above it; so it moves, scales and fades with its rectangle.
class SkeletonGraphic final : public SkeletonComponent {
public:
    bool raycastTarget = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonGraphic>(*this); }
};

}  // namespace engine
