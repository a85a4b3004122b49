#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    UiSystem::MarkLayoutDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    layoutPriority_ = v;
    UiSystem::MarkLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    UiSystem::MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
    UiSystem::MarkLayoutDirty();
}
void LayoutElement::OnDisable() {
    UiSystem::MarkLayoutDirty();
}

}  // namespace engine
