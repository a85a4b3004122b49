/*
 * Delivers a pointer event to the components of an object that implement the matching handler
 * interface. One routine, Dispatch, both asks whether a component has a handler and calls it, so
 * lookup and delivery agree on who takes an event. Searches climb from an object through its
 * parents, while delivery stays on a single object and works from a list of takers gathered before
 * the first handler runs.
 */
#include "engine/input/ExecuteEvents.h"

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
namespace {

/// True when component has the handler of `kind`; calls it too when data is given.
bool Dispatch(Component& component, PointerEventData* data, EventKind kind) {
    // Each case below supplies an interface and its member function, and this lambda does the
    // rest. A failed dynamic_cast arrives as null, which means the component doesn't take this
    // kind.
    auto run = [&](auto* handler, auto method) {
        if (handler == nullptr) return false;
        if (data != nullptr) (handler->*method)(*data);
        return true;
    };
    switch (kind) {
        case EventKind::PointerEnter:
            return run(dynamic_cast<IPointerEnterHandler*>(&component),
                       &IPointerEnterHandler::OnPointerEnter);
        case EventKind::PointerExit:
            return run(dynamic_cast<IPointerExitHandler*>(&component), &IPointerExitHandler::OnPointerExit);
        case EventKind::PointerDown:
            return run(dynamic_cast<IPointerDownHandler*>(&component), &IPointerDownHandler::OnPointerDown);
        case EventKind::PointerUp:
            return run(dynamic_cast<IPointerUpHandler*>(&component), &IPointerUpHandler::OnPointerUp);
        case EventKind::PointerClick:
            return run(dynamic_cast<IPointerClickHandler*>(&component),
                       &IPointerClickHandler::OnPointerClick);
        case EventKind::InitializePotentialDrag:
            return run(dynamic_cast<IInitializePotentialDragHandler*>(&component),
                       &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        case EventKind::BeginDrag:
            return run(dynamic_cast<IBeginDragHandler*>(&component), &IBeginDragHandler::OnBeginDrag);
        case EventKind::Drag:
            return run(dynamic_cast<IDragHandler*>(&component), &IDragHandler::OnDrag);
        case EventKind::EndDrag:
            return run(dynamic_cast<IEndDragHandler*>(&component), &IEndDragHandler::OnEndDrag);
        case EventKind::Drop:
            return run(dynamic_cast<IDropHandler*>(&component), &IDropHandler::OnDrop);
        case EventKind::Scroll:
            return run(dynamic_cast<IScrollHandler*>(&component), &IScrollHandler::OnScroll);
        case EventKind::Select:
            return run(dynamic_cast<ISelectHandler*>(&component), &ISelectHandler::OnSelect);
        case EventKind::Deselect:
            return run(dynamic_cast<IDeselectHandler*>(&component), &IDeselectHandler::OnDeselect);
    }
    return false;
}

// The gate in front of both queries and calls. A component that is not a Behaviour has no enabled
// state to consult, so only destruction stops it.
bool Receives(const Component& component) {
    if (component.IsBeingDestroyed()) return false;
    if (const Behaviour* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->isActiveAndEnabled();
    return true;
}

}  // namespace

bool ExecuteEvents::Execute(GameObject& target, PointerEventData& eventData, EventKind kind) {
    if (!target.activeInHierarchy()) return false;
    // A handler may add, remove or destroy components: walk a snapshot.
    std::vector<Weak<Component>> snapshot;
    for (const std::unique_ptr<Component>& component : target.Components()) {
        if (Receives(*component) && Dispatch(*component, nullptr, kind))
            snapshot.emplace_back(component.get());
    }
    bool handled = false;
    for (Weak<Component>& weak : snapshot) {
        Component* component = weak.Get();
        // Asked again because an earlier handler in this loop may have destroyed or disabled a
        // later one. With three takers where the first disables the second, the first and third
        // run.
        if (component == nullptr || !Receives(*component)) continue;
        // Dispatch stands left of || so that it runs even when handled is already true; swapped,
        // the takers after the first would be skipped.
        handled = Dispatch(*component, &eventData, kind) || handled;
    }
    return handled;
}

// The event stops at the object found and goes no further up. The return value names that object
// whatever Execute reports.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject& root, PointerEventData& eventData, EventKind kind) {
    GameObject* handler = GetEventHandler(&root, kind);
    if (handler == nullptr) return nullptr;
    Execute(*handler, eventData, kind);
    return handler;
}

// Null in gives null out. An inactive object, or one whose handlers are all disabled, is passed
// over and the climb goes on to its parent.
GameObject* ExecuteEvents::GetEventHandler(GameObject* object, EventKind kind) {
    for (; object != nullptr; object = object->parent()) {
        if (CanHandle(*object, kind)) return object;
    }
    return nullptr;
}

// Passes null data, so asking runs no handler.
bool ExecuteEvents::CanHandle(const GameObject& object, EventKind kind) {
    if (!object.activeInHierarchy()) return false;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (Receives(*component) && Dispatch(*component, nullptr, kind)) return true;
    }
    return false;
}

}  // namespace engine
