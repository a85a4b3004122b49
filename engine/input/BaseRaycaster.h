#pragma once
#include <climits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

/// Finds what lies under a pointer for the event system: one raycaster per
/// canvas (UI) or per camera (world). It takes part while it is active and
/// enabled; the event system asks every such raycaster and sorts all their
/// results together (EventSystem::RaycastComesFirst).
///
/// Implementations fill gameObject, distance, sortingLayer, sortingOrder,
/// depth, screenPosition and worldPosition; the event system fills module
/// and index. A result that should block what lies below (an image that is a
/// raycast target with no handler) is still a result: the pointer stops there.
///
/// A derived class that overrides OnEnable or OnDisable calls the base ones:
/// they add it to and remove it from the list the event system reads.
class BaseRaycaster : public Behaviour {
public:
    /// Appends what lies under eventData.position, in any order.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) = 0;

    /// Compared first between raycasters: higher wins. Screen-space canvases
    /// return their sorting order, so they come before everything that keeps
    /// the default (world raycasters, camera-space canvases).
    virtual int sortOrderPriority() const { return INT_MIN; }
    /// Compared next between raycasters: higher wins (a canvas's draw order).
    virtual int renderOrderPriority() const { return INT_MIN; }

    /// The raycasters that take part now, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
