#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    copy->interactable = interactable;
    copy->transition = transition;
    copy->colors = colors;
    return copy;  // listeners are bound by whoever builds the copy
}

}  // namespace engine
