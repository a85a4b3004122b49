/*
 * Turns a frame's pointer input into handler calls on game objects. Process runs at the start of a
 * frame, and only the first enabled system acts: each event is raycast, updates the hover, then
 * presses, drags or releases; still pointers and the wheel follow. One PointerEventData per
 * pointer lives in pointers_ between events and links a press to its drag and release. Handlers
 * may destroy objects, so these are held weakly and looked up again after calls. Dropped records
 * wait in retired_ until the next Process, because a handler may still be using one.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr int kStillPointerFrames = 10;  // a still pointer's hover is refreshed once in this many frames

std::vector<Weak<EventSystem>>& Enabled() {
    static std::vector<Weak<EventSystem>> enabled;
    return enabled;
}

// The object itself comes first and its root last; a null object gives an empty chain.
std::vector<Weak<GameObject>> ChainFrom(GameObject* object) {
    std::vector<Weak<GameObject>> chain;
    for (; object != nullptr; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

bool Contains(const std::vector<Weak<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Weak<GameObject>& weak) { return weak.Get() == object; });
}

}  // namespace

// The longest enabled system that is still alive wins, so enabling a second one does not take over
// until the first is disabled or destroyed.
Weak<EventSystem> EventSystem::current() {
    std::vector<Weak<EventSystem>>& enabled = Enabled();
    std::erase_if(enabled, [](const Weak<EventSystem>& weak) { return weak.Get() == nullptr; });
    return enabled.empty() ? Weak<EventSystem>() : enabled.front();
}

void EventSystem::OnEnable() {
    // Input latches first in the frame: its hook must be there before ours.
    Input::Hook();
    Enabled().emplace_back(this);
    world_ = World::Current();
    if (world_ == nullptr) return;
    // The hook holds a weak reference, so a call after this system is destroyed does nothing.
    systemToken_ = world_->AddSystem(FramePhase::FrameStart, [weak = Weak<EventSystem>(this)] {
        if (EventSystem* system = weak.Get()) system->Process();
    });
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Weak<EventSystem>& weak) {
        return weak.Get() == this || weak.Get() == nullptr;
    });
    // The hook is removed only while the world it was added to is still the current one.
    if (world_ != nullptr && World::Current() == world_) world_->RemoveSystem(systemToken_);
    world_ = nullptr;
    systemToken_ = 0;
    // This may run inside a handler that was given one of these records, so they are kept alive
    // rather than freed. No PointerExit is sent for them.
    for (auto& [id, data] : pointers_)
        retired_.push_back(std::move(data));
    pointers_.clear();
}

bool EventSystem::IsPointerOverGameObject() const {
    return IsPointerOverGameObject(Input::primaryPointerId());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data != nullptr && data->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : found->second.get();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
        std::size_t start = results.size();
        raycaster->Raycast(eventData, results);
        for (std::size_t i = start; i < results.size(); ++i) {
            results[i].module = raycaster;
            // Numbering restarts for each raycaster: if the first adds three results they get 0 to
            // 2, and the second one's first result gets 0 again.
            results[i].index = static_cast<int>(i - start);
        }
    }
    // A stable sort keeps the order in which raycasters were asked when two results tie on
    // everything.
    std::stable_sort(results.begin(), results.end(), RaycastComesFirst);
}

// The raycasters' priorities decide first, but only between two different, living raycasters;
// results of the same one go straight to layer, order and depth, where higher wins, then distance,
// where nearer wins.
bool EventSystem::RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* moduleA = a.module.Get();
    const BaseRaycaster* moduleB = b.module.Get();
    if (moduleA != moduleB && moduleA != nullptr && moduleB != nullptr) {
        if (moduleA->sortOrderPriority() != moduleB->sortOrderPriority())
            return moduleA->sortOrderPriority() > moduleB->sortOrderPriority();
        if (moduleA->renderOrderPriority() != moduleB->renderOrderPriority())
            return moduleA->renderOrderPriority() > moduleB->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // A Select or Deselect handler that tries to change the selection is refused, so the two calls
    // below stay a matched pair.
    if (selecting_) {
        Log::Error("EventSystem::SetSelectedGameObject called while a selection was being changed");
        return;
    }
    if (selected_.Get() == selected) return;
    selecting_ = true;
    PointerEventData data;
    data.pointerId = Input::primaryPointerId();
    GameObject* old = selected_.Get();
    // Set before the handlers run, so both already find the new selection in place.
    selected_ = selected;
    // The Deselect handler may destroy the object about to be selected; the weak reference then
    // skips its Select.
    Weak<GameObject> next(selected);
    if (old != nullptr) ExecuteEvents::Execute(*old, data, EventKind::Deselect);
    if (GameObject* object = next.Get()) ExecuteEvents::Execute(*object, data, EventKind::Select);
    selecting_ = false;
}

void EventSystem::Process() {
    // Records retired during the last frame can go now, as the handlers that were given them have
    // returned.
    retired_.clear();
    if (current().Get() != this) return;
    Weak<EventSystem> self(this);
    // Copied: a handler may feed input for the next frame, never for this one.
    std::vector<PointerInputEvent> events = Input::pointerEvents();
    std::set<int> moved;
    for (const PointerInputEvent& event : events) {
        // Pointers with an event this frame have a fresh hover already and are left out of the
        // refresh below.
        moved.insert(event.pointerId);
        ProcessEvent(event);
        // The weak check must come first: if a handler destroyed this system, isActiveAndEnabled
        // may not be called on it.
        if (self.Get() == nullptr || !isActiveAndEnabled()) return;
    }
    // Things move under a still pointer too: what it is over is looked at
    // again a few times a second, not every frame (a raycast is the costliest
    // part of an idle frame).
    std::vector<int> still;
    if (Time::FrameCount() % kStillPointerFrames == 0) {
        for (const auto& [id, data] : pointers_) {
            if (!moved.contains(id)) still.push_back(id);
        }
    }
    for (int id : still) {
        // Looked up again by id, because a handler called for an earlier pointer may have changed
        // pointers_.
        auto found = pointers_.find(id);
        if (found == pointers_.end()) continue;
        PointerEventData& data = *found->second;
        data.Reset();
        data.delta = {};
        Raycast(data);
        UpdateHover(data);
        if (self.Get() == nullptr || !isActiveAndEnabled()) return;
    }
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll != Vector2{}) Scroll(scroll);
}

void EventSystem::ProcessEvent(const PointerInputEvent& event) {
    std::unique_ptr<PointerEventData>& slot = pointers_[event.pointerId];
    bool fresh = slot == nullptr;
    if (fresh) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = event.pointerId;
    }
    // Refers to the record and not to the map's slot, so it stays valid if a handler disables this
    // system and the record moves to retired_.
    PointerEventData& data = *slot;
    data.Reset();
    // Worked out before the position is overwritten: from (100, 50) to (110, 50) gives (10, 0). A
    // new pointer has no earlier position, so its delta is zero instead of a jump.
    data.delta = fresh ? Vector2{} : event.position - data.position;
    data.position = event.position;
    // Raycast and hover come before the switch, so press, drag and release work with what lies
    // under the new position.
    Raycast(data);
    UpdateHover(data);
    switch (event.kind) {
        case PointerInputEvent::Kind::Down:
            data.delta = {};
            Press(data);
            break;
        case PointerInputEvent::Kind::Move:
            DragMove(data);
            break;
        case PointerInputEvent::Kind::Up:
            Release(data);
            // Only the primary pointer hovers; a lifted finger is gone.
            if (event.pointerId != Input::primaryPointerId()) Forget(event.pointerId);
            break;
    }
}

void EventSystem::Raycast(PointerEventData& data) {
    RaycastAll(data, results_);
    if (results_.empty()) {
        data.pointerCurrentRaycast = RaycastResult{};
    } else {
        data.pointerCurrentRaycast = results_.front();
    }
    // Set even when nothing was hit, so an empty result still tells where the pointer is.
    data.pointerCurrentRaycast.screenPosition = data.position;
}

void EventSystem::UpdateHover(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Null does not return early: pointerEnter also reads null once its object is destroyed, and
    // its surviving parents in hovered are still owed an exit.
    if (over == data.pointerEnter.Get() && over != nullptr) return;
    std::vector<Weak<GameObject>> oldChain = std::move(data.hovered);
    std::vector<Weak<GameObject>> newChain = ChainFrom(over);
    data.pointerEnter = over;
    data.hovered = newChain;
    // Objects in both chains get neither call: moving from one button to its sibling exits the
    // first and enters the second, while their shared panel notices nothing. Exits come before
    // enters, and children before parents.
    for (const Weak<GameObject>& weak : oldChain) {
        GameObject* object = weak.Get();
        if (object != nullptr && !Contains(newChain, object))
            ExecuteEvents::Execute(*object, data, EventKind::PointerExit);
    }
    for (const Weak<GameObject>& weak : newChain) {
        GameObject* object = weak.Get();
        if (object != nullptr && !Contains(oldChain, object))
            ExecuteEvents::Execute(*object, data, EventKind::PointerEnter);
    }
}

// The order matters to handlers: selection changes first, then PointerDown, then the click count
// is settled, and last the drag target is told.
void EventSystem::Press(PointerEventData& data) {
    Weak<GameObject> over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* selectable = ExecuteEvents::GetEventHandler(over.Get(), EventKind::Select);
    // Pressing where no Select handler is found gives null here, which clears the selection.
    if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

    GameObject* pressed = nullptr;
    if (GameObject* object = over.Get())
        pressed = ExecuteEvents::ExecuteHierarchy(*object, data, EventKind::PointerDown);
    Weak<GameObject> pressedWeak(pressed);
    // An object that handles clicks but not PointerDown still becomes the press target, otherwise
    // Release could not click it.
    if (pressed == nullptr) pressedWeak = ExecuteEvents::GetEventHandler(over.Get(), EventKind::PointerClick);

    float now = static_cast<float>(Time::UnscaledTime());
    // The count grows only for the same living target pressed again in time. If multiClickSeconds
    // were 0.3, presses at 1.0 and 1.2 would count 1 and 2, and one at 1.6 would start at 1 again.
    bool again = pressedWeak.Get() != nullptr && data.lastPress.Get() == pressedWeak.Get() &&
                 now - data.clickTime < multiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressedWeak;
    data.rawPointerPress = over;

    // Chosen once at the press, so the drag stays with this object after the pointer leaves it.
    data.pointerDrag = ExecuteEvents::GetEventHandler(over.Get(), EventKind::Drag);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute(*drag, data, EventKind::InitializePotentialDrag);
}

void EventSystem::DragMove(PointerEventData& data) {
    if (data.pointerDrag.Get() == nullptr) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 36
        // + 64 = 100 and just starts the drag.
        bool far = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        data.dragging = true;
        data.eligibleForClick = false;
        ExecuteEvents::Execute(*data.pointerDrag.Get(), data, EventKind::BeginDrag);
        GameObject* press = data.pointerPress.Get();
        // A press target other than the drag target, such as a button in a scrolling list, gets
        // its PointerUp now. Clearing it keeps Release from sending a second one.
        if (press != nullptr && press != data.pointerDrag.Get()) {
            ExecuteEvents::Execute(*press, data, EventKind::PointerUp);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Read again, since the handlers just called may have destroyed the drag target.
    if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.IsPointerMoving())
        ExecuteEvents::Execute(*drag, data, EventKind::Drag);
}

void EventSystem::Release(PointerEventData& data) {
    Weak<GameObject> over = data.pointerCurrentRaycast.gameObject;
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute(*press, data, EventKind::PointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(over.Get(), EventKind::PointerClick);
    GameObject* press = data.pointerPress.Get();
    // A click needs the same handler under the pointer at release as at the press, so sliding off
    // a button before letting go does not click it.
    if (press != nullptr && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(*press, data, EventKind::PointerClick);
    if (GameObject* object = over.Get(); object != nullptr && data.dragging)
        ExecuteEvents::ExecuteHierarchy(*object, data, EventKind::Drop);

    data.eligibleForClick = false;
    // Saved before pointerPress is cleared, for the click count of the next press. If DragMove
    // already cleared it, this is null and that press counts as 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared only after EndDrag, so its handler still sees them,
    // while the press fields are already empty.
    if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging)
        ExecuteEvents::Execute(*drag, data, EventKind::EndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Scroll(Vector2 delta) {
    auto found = pointers_.find(Input::primaryPointerId());
    // A primary pointer that has had no event yet has no record, so the wheel movement is dropped.
    if (found == pointers_.end()) return;
    PointerEventData& data = *found->second;
    data.Reset();
    data.scrollDelta = delta;
    if (GameObject* over = data.pointerEnter.Get())
        ExecuteEvents::ExecuteHierarchy(*over, data, EventKind::Scroll);
    // The record outlives this call; without this, later events would carry the old scroll.
    data.scrollDelta = {};
}

void EventSystem::Forget(int pointerId) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    // ProcessEvent still holds a reference to this record, so it is moved and not freed. It leaves
    // pointers_ before the exit calls, so handlers asking for this pointer no longer find it.
    retired_.push_back(std::move(found->second));
    pointers_.erase(found);
    PointerEventData& data = *retired_.back();
    std::vector<Weak<GameObject>> hovered = std::move(data.hovered);
    data.pointerEnter = nullptr;
    for (const Weak<GameObject>& weak : hovered) {
        if (GameObject* object = weak.Get()) ExecuteEvents::Execute(*object, data, EventKind::PointerExit);
    }
}

}  // namespace engine
