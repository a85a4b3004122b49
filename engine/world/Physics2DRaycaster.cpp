/*
 * Turns a pointer position into raycast results: the camera makes a ray, the physics query finds
 * the colliders along it, and each hit is appended to the caller's list. Entries already in the
 * list stay, and the query's front-first order is kept.
 */
#include "engine/world/Physics2DRaycaster.h"

#include <utility>

#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SortingGroup.h"

namespace engine {

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    const Camera* camera = GetComponent<Camera>();
    if (camera == nullptr || !camera->isActiveAndEnabled()) return;
    Vector3 screen{eventData.position.x, eventData.position.y, 0.0f};
    Ray ray = camera->ScreenPointToRay(screen);
    float length = camera->farClipPlane - camera->nearClipPlane;
    // A layer must be in both masks: bits 6 (layers 1 and 2) and 3 (layers 0 and 1) leave 2, layer
    // 1 alone.
    LayerMask mask = eventMask.value & camera->cullingMask.value;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, length, mask)) {
        GameObject* object = hit.gameObject();
        if (object == nullptr) continue;
        // A hit carries no sorting keys, so they are looked up again here.
        std::pair<int, int> sorting = SortingGroup::TopSortingOf(*object);
        RaycastResult result;
        result.gameObject = object;
        result.module = this;
        result.distance = hit.distance;
        result.sortingLayer = sorting.first;
        result.sortingOrder = sorting.second;
        result.screenPosition = eventData.position;
        result.worldPosition = ray.GetPoint(hit.distance);
        out.push_back(result);
    }
}

}  // namespace engine
