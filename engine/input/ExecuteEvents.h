#pragma once
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"

namespace engine {

/// Which handler interface an event goes to.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
};

/// The kind that goes to a handler interface, for the templates below.
template <class Handler>
struct EventKindOf;
template <>
struct EventKindOf<IPointerEnterHandler> {
    static constexpr EventKind value = EventKind::PointerEnter;
};
template <>
struct EventKindOf<IPointerExitHandler> {
    static constexpr EventKind value = EventKind::PointerExit;
};
template <>
struct EventKindOf<IPointerDownHandler> {
    static constexpr EventKind value = EventKind::PointerDown;
};
template <>
struct EventKindOf<IPointerUpHandler> {
    static constexpr EventKind value = EventKind::PointerUp;
};
template <>
struct EventKindOf<IPointerClickHandler> {
    static constexpr EventKind value = EventKind::PointerClick;
};
template <>
struct EventKindOf<IInitializePotentialDragHandler> {
    static constexpr EventKind value = EventKind::InitializePotentialDrag;
};
template <>
struct EventKindOf<IBeginDragHandler> {
    static constexpr EventKind value = EventKind::BeginDrag;
};
template <>
struct EventKindOf<IDragHandler> {
    static constexpr EventKind value = EventKind::Drag;
};
template <>
struct EventKindOf<IEndDragHandler> {
    static constexpr EventKind value = EventKind::EndDrag;
};
template <>
struct EventKindOf<IDropHandler> {
    static constexpr EventKind value = EventKind::Drop;
};
template <>
struct EventKindOf<IScrollHandler> {
    static constexpr EventKind value = EventKind::Scroll;
};
template <>
struct EventKindOf<ISelectHandler> {
    static constexpr EventKind value = EventKind::Select;
};
template <>
struct EventKindOf<IDeselectHandler> {
    static constexpr EventKind value = EventKind::Deselect;
};

/// Sends pointer events to handler components. The event system uses it,
/// and so may any handler that passes an event on to another object.
class ExecuteEvents final {
public:
    /// Calls the handler of that kind on every component of target that has
    /// one (target active, behaviours enabled), in component order. True when
    /// at least one handler ran. The used flag is left as the handlers set it.
    static bool Execute(GameObject& target, PointerEventData& eventData, EventKind kind);
    /// Execute on the first of root and its parents that can take the event;
    /// returns that object, or nullptr when none can.
    static GameObject* ExecuteHierarchy(GameObject& root, PointerEventData& eventData, EventKind kind);
    /// The first of object and its parents that can take the event, or nullptr.
    static GameObject* GetEventHandler(GameObject* object, EventKind kind);
    /// True when some component of object would take the event now.
    static bool CanHandle(const GameObject& object, EventKind kind);

    template <class Handler>
    static bool Execute(GameObject& target, PointerEventData& eventData) {
        return Execute(target, eventData, EventKindOf<Handler>::value);
    }
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject& root, PointerEventData& eventData) {
        return ExecuteHierarchy(root, eventData, EventKindOf<Handler>::value);
    }
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        return GetEventHandler(object, EventKindOf<Handler>::value);
    }
};

}  // namespace engine
