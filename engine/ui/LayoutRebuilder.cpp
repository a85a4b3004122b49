/*
 * Rebuilds one rect tree in four recursive walks, two per axis. Input visits children first so
 * that a parent's totals can draw on theirs, and placing visits parents first so that a child is
 * placed in a rect already sized on that axis. Widths are settled before the vertical input
 * starts, so a height may depend on a width.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

bool Live(Component& component) {
    // A component that is not a Behaviour has no enabled state, so only destruction rules it out.
    if (component.IsBeingDestroyed()) return false;
    Behaviour* behaviour = dynamic_cast<Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class T>
std::vector<T*> LiveOf(GameObject& object) {
    std::vector<T*> found;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (!Live(*component)) continue;
        if (T* t = dynamic_cast<T*>(component.get())) found.push_back(t);
    }
    return found;
}

void InputPass(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    for (GameObject* child : object.Children())
        InputPass(*child, axis);
    // LiveOf finishes its list before the first call, so an element that adds a component does not
    // disturb the walk over Components().
    for (ILayoutElement* element : LiveOf<ILayoutElement>(object)) {
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void SetPass(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = LiveOf<ILayoutController>(object);
    auto run = [axis](ILayoutController* c) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    // Self controllers go first, so this object has its own size before the others place children
    // by it.
    for (ILayoutController* c : controllers) {
        if (c->IsSelfController()) run(c);
    }
    for (ILayoutController* c : controllers) {
        if (!c->IsSelfController()) run(c);
    }
    for (GameObject* child : object.Children())
        SetPass(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    UiSystem& ui = UiSystem::Get();
    // BeginRebuild and EndRebuild bracket all four walks; an early return between them would skip
    // the closing call.
    ui.BeginRebuild();
    GameObject& object = root.gameObject();
    InputPass(object, 0);
    SetPass(object, 0);
    InputPass(object, 1);
    SetPass(object, 1);
    ui.EndRebuild();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    UiSystem::MarkLayoutDirty(rect.gameObject());
}

}  // namespace engine
