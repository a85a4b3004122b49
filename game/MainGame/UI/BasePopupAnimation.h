#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Image;
}

namespace game {

/// Base of a view's show and hide animation. BaseView hands it a completion
/// callback on each show and hide; while it runs, a full-screen tap blocker
/// catches every touch. Concrete animations override DoShowFx and DoHideFx
/// and report completion from them (the base versions never do). On the
/// view's object or one of its children; lives as long as that object.
class BasePopupAnimation : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _tapBlockerImage;  // full-screen; its object is on while input is blocked

    /// Prepares the start state, switches this object on if it is off and
    /// starts the show routine; onShown runs once the view is shown.
    void OnShowView(std::function<void()> onShown);
    /// Starts the hide routine; onHidden runs once the view is hidden.
    void OnHideView(std::function<void()> onHidden);

    /// Blocks input, starts the background and the show effect side by side,
    /// waits one frame and ends (the two go on).
    engine::Routine ShowAnimation(std::function<void()> onShown);
    /// Blocks input, starts the hide effect (which fades the background out
    /// itself), waits one frame and ends.
    engine::Routine HideAnimation(std::function<void()> onHidden);

protected:
    virtual void InitAnimationState() {}
    virtual void BlockInput(bool block);
    virtual engine::Routine DoShowFx(std::function<void()> onShown);
    virtual engine::Routine DoHideFx(std::function<void()> onHidden);
    virtual engine::Routine BackgroundInAnimation();
    virtual engine::Routine BackgroundOutAnimation();
};

}  // namespace game
