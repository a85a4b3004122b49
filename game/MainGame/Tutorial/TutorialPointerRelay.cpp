/*
 * Passes pointer events on to whichever callbacks are set, and keeps an input surface aligned with
 * a mask. The alignment runs in LateUpdate and needs both the mask and the surface to be alive;
 * otherwise the frame is skipped.
 */
#include "game/MainGame/Tutorial/TutorialPointerRelay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TutorialPointerRelay::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick();
}

void TutorialPointerRelay::OnPointerUp(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

void TutorialPointerRelay::OnEndDrag(engine::PointerEventData&) {
    if (onEndDrag) onEndDrag();
}

void TutorialPointerRelay::LateUpdate() {
    engine::RectTransform* mask = follow.Get();
    engine::GameObject* shown = surface.Get();
    if (mask == nullptr || shown == nullptr) return;
    // The mask's state in the hierarchy counts, so hiding one of its parents hides the surface
    // too.
    const bool active = mask->gameObject().activeInHierarchy();
    if (shown->activeSelf() != active) shown->SetActive(active);
    engine::RectTransform* own = shown->GetComponent<engine::RectTransform>();
    if (own == nullptr || !active) return;
    // These are raw layout values, relative to the parent: the two rectangles coincide only when
    // their parents' rectangles match.
    own->SetAnchors(mask->anchorMin(), mask->anchorMax());
    own->SetPivot(mask->pivot());
    own->SetSizeDelta(mask->sizeDelta());
    own->SetAnchoredPosition(mask->anchoredPosition());
    // A mask that takes no taps (while it zooms in) lets none through here either.
    engine::Graphic* shape = mask->gameObject().GetComponent<engine::Graphic>();
    engine::Graphic* surfaceGraphic = shown->GetComponent<engine::Graphic>();
    if (shape != nullptr && surfaceGraphic != nullptr) surfaceGraphic->raycastTarget = shape->raycastTarget;
}

}  // namespace game
