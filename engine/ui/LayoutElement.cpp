/*
 * Stores authored layout values and marks the layout dirty when they are set or when the component
 * is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::Change(float& field, float value) {
    // An unchanged size costs no new layout, so setting it every frame is cheap.
    if (field == value) return;
    field = value;
    UiSystem::MarkLayoutDirty(gameObject());
}

void LayoutElement::SetLayoutPriority(int v) {
    layoutPriority_ = v;
    UiSystem::MarkLayoutDirty(gameObject());
}

void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    UiSystem::MarkLayoutDirty(gameObject());
}

void LayoutElement::OnEnable() {
    UiSystem::MarkLayoutDirty(gameObject());
}
void LayoutElement::OnDisable() {
    UiSystem::MarkLayoutDirty(gameObject());
}

}  // namespace engine
