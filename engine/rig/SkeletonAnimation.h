#pragma once
#include "engine/rig/SkeletonComponent.h"

namespace engine {

/// A skeletal figure in the world (the story character), placed by its
/// object's transform and sorted like other world renderers. The world
/// drawer draws it with RigDrawer at its sorting layer and order; with an
/// enabled SkeletonRenderSeparator on the same object it draws each enabled
/// part instead, each at that part's layer and order, with its material and
/// property block.
class SkeletonAnimation final : public SkeletonComponent {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    float figureHeight = 3.0f;  // world units at scale 1; the figure stands on its object's position

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonAnimation>(*this); }
};

}  // namespace engine
