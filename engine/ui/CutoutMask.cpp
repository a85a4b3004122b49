/*
 * Collects the screen rects of the graphics below the mask as holes, tests points against them and
 * cuts them out of a sheet. The holes are gathered afresh on each call, so moved or hidden
 * graphics count at once.
 */
#include "engine/ui/CutoutMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Rect> CutoutMask::HoleRects() const {
    std::vector<Rect> holes;
    // Starting at the children keeps the graphic on the mask's own object from counting as a hole.
    for (GameObject* child : gameObject().Children()) {
        for (Graphic* graphic : child->GetComponentsInChildren<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            if (RectTransform* rect = graphic->rectTransform()) holes.push_back(rect->ScreenRect());
        }
    }
    return holes;
}

bool CutoutMask::InHole(Vector2 screen) const {
    for (const Rect& hole : HoleRects()) {
        if (hole.Contains(screen)) return true;
    }
    return false;
}

std::vector<Rect> CutoutMask::Subtract(const Rect& sheet, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces{sheet};
    for (const Rect& hole : holes) {
        std::vector<Rect> next;
        for (const Rect& p : pieces) {
            if (!p.Overlaps(hole)) {
                next.push_back(p);
                continue;
            }
            // Strips above and below the hole take the piece's full width, and the side strips
            // only the shared height, so no two pieces overlap. A 10x10 sheet with a hole from 4
            // to 6 on both axes leaves two 10x4 strips and two 4x2 ones.
            float top = std::min(p.yMax(), hole.yMax());
            float bottom = std::max(p.yMin(), hole.yMin());
            if (p.yMax() > hole.yMax())
                next.push_back(Rect::MinMax(p.xMin(), hole.yMax(), p.xMax(), p.yMax()));
            if (p.yMin() < hole.yMin())
                next.push_back(Rect::MinMax(p.xMin(), p.yMin(), p.xMax(), hole.yMin()));
            if (p.xMin() < hole.xMin()) next.push_back(Rect::MinMax(p.xMin(), bottom, hole.xMin(), top));
            if (p.xMax() > hole.xMax()) next.push_back(Rect::MinMax(hole.xMax(), bottom, p.xMax(), top));
        }
        pieces = std::move(next);
    }
    return pieces;
}

}  // namespace engine
