/*
 * Turns the front-to-back hit list of one canvas into results appended to the caller's list, and
 * ranks the canvas through two priority values. Without a Canvas on the same object it adds no
 * results and returns the lowest rank.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <climits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHitTest.h"

namespace engine {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return;
    std::vector<Graphic*> hits = UiHitTest::Raycast(*canvas, eventData.position);
    int count = static_cast<int>(hits.size());
    for (int i = 0; i < count; ++i) {
        RaycastResult result;
        result.gameObject = &hits[i]->gameObject();
        result.module = this;
        result.sortingOrder = canvas->EffectiveSortingOrder();
        // Three hits get depths 3, 2 and 1, so depth alone is enough to restore the front-to-back
        // order.
        result.depth = count - i;  // front first: the highest depth
        result.screenPosition = eventData.position;
        result.worldPosition = hits[i]->transform().position();
        out.push_back(result);
    }
}

// A canvas with an effective camera gives INT_MIN here; only one without a camera is ranked by its
// sorting order.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || canvas->EffectiveCamera() != nullptr) return INT_MIN;
    return canvas->EffectiveSortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || canvas->EffectiveCamera() != nullptr) return INT_MIN;
    return canvas->EffectiveSortingOrder();
}

}  // namespace engine
