/*
 * Gives drawn UI objects their common base: a guaranteed RectTransform, a final draw colour, a hit
 * test on the rect and a way to ask for a new layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::Awake() {
    // Added only if absent, so a rect set up beforehand keeps its values.
    if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    // The product is made on each call, so a changed colour, tint or material shows without any
    // notice.
    Color c = color * tint_;
    if (material != nullptr) c = c * material->color();
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screen, const ICanvasCamera* camera) const {
    RectTransform* rect = rectTransform();
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

void Graphic::SetLayoutDirty() {
    UiSystem::MarkLayoutDirty(gameObject());
}

}  // namespace engine
