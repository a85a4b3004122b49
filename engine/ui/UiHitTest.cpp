/*
 * Finds the graphics under a screen point by walking a canvas's hierarchy in drawing order and
 * reversing the hits. RaycastAll takes the canvases from front to back and appends the hits of
 * each, so its first entry is the topmost. A failed check on an object in Walk drops its whole
 * subtree, while a disabled or non-target graphic is passed over alone and the children are still
 * visited.
 */
#include "engine/ui/UiHitTest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One enabled group that does not block is enough to end the walk here; groups further down cannot
// turn hits back on.
bool GroupBlocks(const GameObject& object) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled() && !group->blocksRaycasts) return false;
    }
    return true;
}

// An object without a rectangle never clips, even with a mask on it.
bool MaskRejects(const GameObject& object, Vector2 screen, const ICanvasCamera* camera) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    Mask* mask = object.GetComponent<Mask>();
    bool clips = (rectMask != nullptr && rectMask->enabled()) || (mask != nullptr && mask->enabled());
    return clips && !RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

void Walk(GameObject& object, bool isRoot, Vector2 screen, const ICanvasCamera* camera,
          std::vector<Graphic*>& hits) {
    if (!object.activeInHierarchy()) return;
    // The root is exempt, as a canvas that overrides sorting must still be walked in its own pass.
    if (!isRoot) {
        if (Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->overrideSorting)
            return;
    }
    if (!GroupBlocks(object)) return;
    // A mask clips its own graphic's children; its graphic is still hit inside it.
    bool clipped = MaskRejects(object, screen, camera);
    if (!clipped) {
        CutoutMask* cutout = object.GetComponent<CutoutMask>();
        bool inHole = cutout != nullptr && cutout->enabled() && cutout->InHole(screen);
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget || inHole) continue;
            if (graphic->Raycast(screen, camera)) hits.push_back(graphic);
        }
    } else {
        return;
    }
    if (CutoutMask* cutout = object.GetComponent<CutoutMask>(); cutout != nullptr && cutout->enabled()) {
        return;  // the hole graphics are shapes, not targets
    }
    for (GameObject* child : object.Children())
        Walk(*child, false, screen, camera, hits);
}

}  // namespace

std::vector<Graphic*> UiHitTest::Raycast(Canvas& canvas, Vector2 screen) {
    std::vector<Graphic*> hits;
    if (!canvas.isActiveAndEnabled()) return hits;
    Walk(canvas.gameObject(), true, screen, canvas.EffectiveCamera(), hits);
    // A parent P with children A and B is collected as P, A, B and returned as B, A, P.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Canvas*> UiHitTest::CanvasesFrontToBack() {
    std::vector<Canvas*> canvases;
    World* world = World::Current();
    if (world == nullptr) return canvases;
    for (Canvas* canvas : HierarchyOrder::Sorted(*world, Canvas::AllEnabled())) {
        if (canvas->IsSortingRoot()) canvases.push_back(canvas);
    }
    // Stable, so equal orders keep scene order until the reverse puts the later one first: A 0, B
    // 5, C 0 sorts to A, C, B and returns as B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

std::vector<Graphic*> UiHitTest::RaycastAll(Vector2 screen) {
    std::vector<Graphic*> all;
    for (Canvas* canvas : CanvasesFrontToBack()) {
        std::vector<Graphic*> hits = Raycast(*canvas, screen);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    return all;
}

}  // namespace engine
