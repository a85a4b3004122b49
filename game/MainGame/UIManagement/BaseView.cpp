/*
 * Takes a view through opening and closing. Both directions have an immediate path and an animated
 * one, and these meet in OnShowComplete or OnHideComplete, where the one-shot callbacks run. Stack
 * and queue roles are found on the concrete class by dynamic_cast, so a view without a role passes
 * through those steps unchanged. The stack entry goes when closing starts, the queue entry only
 * when it ends, so the next queued popup waits for the closing animation.
 */
#include "game/MainGame/UIManagement/BaseView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/UI/BasePopupAnimation.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"
#include "game/MainGame/UIManagement/LayoutRefresher.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void BaseView::ShowView() {
    AddToStack();
    // The object must be active before the next two steps, because the layout refresh is a routine
    // and routines need an active owner.
    gameObject().SetActive(true);
    RefreshLayout();
    BasePopupAnimation* animation = popUpInOutAnimation.Get();
    if (animation == nullptr) {
        OnShowComplete();
        return;
    }
    animation->OnShowView(WhileAlive(&BaseView::OnShowComplete));
}

void BaseView::HideView(std::function<void()> onHidden) {
    // Done before the animation, so a back key pressed while this view is closing no longer finds
    // the entry popped here.
    RemoveFromStack();
    // Stored before the paths split, so it runs on each of them, after the callbacks registered
    // earlier.
    if (onHidden) onHideComplete.push_back(std::move(onHidden));
    BasePopupAnimation* animation = popUpInOutAnimation.Get();
    if (animation == nullptr) {
        OnHideComplete();
        return;
    }
    if (!animation->isActiveAndEnabled()) {
        // A routine cannot run on a switched-off animation, and the view would
        // never finish closing: close it at once instead.
        if (IsActive())
            engine::Log::Warning("[View] " + engine::TypeNameOf(*this) +
                                 " hidden while its animation is off");
        OnHideComplete();
        return;
    }
    // The routine belongs to the animation component, not to the view, which is why the
    // animation's own active state is tested above.
    animation->StartCoroutine(animation->HideAnimation(WhileAlive(&BaseView::OnHideComplete)));
}

void BaseView::ShowViewInQueue() {
    IQueueElement* element = dynamic_cast<IQueueElement*>(this);
    if (element == nullptr) return;
    if (QueueHandler* queue = QueueHandler::Instance()) queue->AddToQueue(*element);
}

void BaseView::RegisterOnShowComplete(std::function<void()> callback) {
    if (callback) onShowComplete.push_back(std::move(callback));
}

void BaseView::RegisterOnHideComplete(std::function<void()> callback) {
    if (callback) onHideComplete.push_back(std::move(callback));
}

bool BaseView::IsPopup() const {
    return dynamic_cast<const IStackElement*>(this) != nullptr ||
           dynamic_cast<const IQueueElement*>(this) != nullptr;
}

bool BaseView::IsActive() const {
    return gameObject().activeInHierarchy();
}

void BaseView::RefreshLayout() {
    if (LayoutRefresher* refresher = layoutRefresher.Get()) refresher->RefreshLayout();
}

void BaseView::AddToStack() {
    IStackElement* element = dynamic_cast<IStackElement*>(this);
    if (element == nullptr) return;
    if (StackHandler* stack = StackHandler::Instance()) stack->AddToStack(*element);
}

void BaseView::RemoveFromStack() {
    IStackElement* element = dynamic_cast<IStackElement*>(this);
    if (element == nullptr) return;
    StackHandler* stack = StackHandler::Instance();
    if (stack == nullptr) return;
    // The top entry goes whichever view it is, so views close in the reverse
    // order of opening; a view closed under another leaves a stale entry.
    IStackElement* top = stack->Peek();
    // Peek gives null both for an empty stack and for a destroyed top view; the empty test keeps
    // the warning to the second case.
    if (!stack->IsStackEmpty() && top != element) {
        engine::Log::Warning(
            "[Stack Handling] " + engine::TypeNameOf(*this) + " closed while " +
            (top != nullptr ? StackHandler::ClassNameOf(*top) : std::string("a destroyed view")) +
            " is on top of the back stack: that entry is removed instead");
    }
    stack->RemoveFromStack();
}

void BaseView::RemoveFromQueue() {
    IQueueElement* element = dynamic_cast<IQueueElement*>(this);
    if (element == nullptr) return;
    if (QueueHandler* queue = QueueHandler::Instance()) queue->DequeueView(*element);
}

void BaseView::OnShowComplete() {
    // Taken out first: a callback may register for the next opening.
    std::vector<std::function<void()>> callbacks = std::exchange(onShowComplete, {});
    // A callback may destroy this view. The list being walked is a local, so the loop can still
    // test the handle and stop.
    engine::Weak<BaseView> self(this);
    for (std::function<void()>& callback : callbacks) {
        if (self.Get() == nullptr) return;
        callback();
    }
}

void BaseView::OnHideComplete() {
    // The order matters: the queue moves on first, then the object goes inactive, and the hide
    // callbacks run last. They therefore see this view closed and, if a next popup was waiting,
    // find it already told to open.
    engine::Weak<BaseView> self(this);
    RemoveFromQueue();  // may open the next popup while this one is still active
    if (self.Get() == nullptr) return;
    gameObject().SetActive(false);
    // Show callbacks of an opening that never completed are dropped with the hide ones.
    onShowComplete.clear();
    // Emptied before the calls, so a callback that opens this view again and registers for its
    // next closing adds to a fresh list.
    std::vector<std::function<void()>> callbacks = std::exchange(onHideComplete, {});
    for (std::function<void()>& callback : callbacks) {
        if (self.Get() == nullptr) return;
        callback();
    }
}

// The returned function holds a Weak and a member pointer, so an animation may keep it longer than
// the view lives; calling it then does nothing.
std::function<void()> BaseView::WhileAlive(void (BaseView::*step)()) {
    return [weak = engine::Weak<BaseView>(this), step] {
        if (BaseView* view = weak.Get()) (view->*step)();
    };
}

}  // namespace game
