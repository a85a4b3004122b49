#pragma once
#include "engine/rig/SkeletonComponent.h"

namespace engine {

/// A skeletal figure in the world (the story character), placed by its
/// object's transform and sorted like other world renderers. The world
/// drawer draws it with RigDrawer; with a SkeletonRenderSeparator on the
/// same object it draws each part at that part's sorting order instead.
class SkeletonAnimation final : public SkeletonComponent {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    float unitsToPixels = 100.0f;  // drawn figure height in pixels per world unit of scale

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonAnimation>(*this); }
};

}  // namespace engine
