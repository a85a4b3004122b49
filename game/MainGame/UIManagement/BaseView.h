#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace game {

class BasePopupAnimation;
class LayoutRefresher;

/// Base of every screen and popup, a component on the view's root object.
/// Opening pushes a back-stack view (IStackElement) on the StackHandler,
/// switches the object on, starts the layout refresh and plays the popup
/// animation; closing pops the stack, plays the animation out, lets the
/// popup queue move on (IQueueElement), switches the object off and runs the
/// one-shot hide callbacks. Shown and hidden through its registry (a
/// UIManager) or by the code that owns it; lives as long as its object.
///
/// Every callback handed to an animation or a routine reaches the view
/// through a Weak, so nothing runs on a view that has been destroyed; the
/// one-shot lists die with the view.
class BaseView : public engine::Behaviour {
public:
    engine::Weak<LayoutRefresher> layoutRefresher;         // may be empty; set by the scene builder
    engine::Weak<BasePopupAnimation> popUpInOutAnimation;  // may be empty: the view opens and closes at once
    std::vector<std::function<void()>> onShowComplete;     // one-shot, run when the view has finished opening
    std::vector<std::function<void()>> onHideComplete;     // one-shot, run when the view has finished closing

    /// Opens the view; without an animation its show callbacks run inside this call.
    virtual void ShowView();
    /// Closes the view, then runs onHidden (may be empty) once it is closed;
    /// without an animation everything happens inside this call.
    virtual void HideView(std::function<void()> onHidden = {});

    /// Hands a queue element to the popup queue, which opens it in its turn;
    /// a view that is not a queue element is not opened at all.
    void ShowViewInQueue();
    /// Callbacks for the next completed opening / closing, run in the order added.
    void RegisterOnShowComplete(std::function<void()> callback);
    void RegisterOnHideComplete(std::function<void()> callback);

    /// True while the view's object is active: from the activation in
    /// ShowView until the deactivation at the end of closing.
    virtual bool IsActive() const;
    /// A popup stands over a screen and keeps the top bar from taking taps
    /// while it is open: by default every view the back key or the popup
    /// queue knows. Screens that are stack elements say no.
    virtual bool IsPopup() const;
    /// Starts the layout refresher's routine, when the view has one.
    void RefreshLayout();

protected:
    void AddToStack();
    /// Pops the top entry of the back stack; a view may remove only its own instead.
    virtual void RemoveFromStack();
    void RemoveFromQueue();
    void OnShowComplete();
    void OnHideComplete();

private:
    /// A completion callback for an animation that reaches this view only while it lives.
    std::function<void()> WhileAlive(void (BaseView::*step)());
};

}  // namespace game
