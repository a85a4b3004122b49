/*
 * Tracks pointer state in two flags and derives one tint from them together with interactability.
 * Presses, releases and disabling tint at once, while hover changes wait for the next late update.
 * Interactability is queried afresh each time, so canvas group changes need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (targetGraphic.Get() == nullptr) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableFor(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition != Transition::ColorTint) return;
    // The first match wins: a pressed widget that stops being interactable shows the disabled
    // colour.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
                                : colors.normalColor;
    graphic->CrossFadeColor(c * colors.colorMultiplier);
}

}  // namespace engine
