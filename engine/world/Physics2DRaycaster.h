#pragma once
#include <memory>
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/world/LayerMask.h"

namespace engine {

/// Lets the event system find world objects under a pointer: on a camera's
/// object, it casts the camera's ray through the pointer into the 2D
/// colliders (Physics2D::GetRayIntersectionAll) over the camera's clip range,
/// on layers in both eventMask and the camera's culling mask. Each hit is
/// reported with the sorting layer value and order of the collider's object
/// (its outermost SortingGroup's, else its SpriteRenderer's), nearest first.
/// Takes part while active and enabled; nothing without a Camera beside it.
class Physics2DRaycaster final : public BaseRaycaster {
public:
    LayerMask eventMask;  // everything by default

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Physics2DRaycaster>(*this); }
};

}  // namespace engine
