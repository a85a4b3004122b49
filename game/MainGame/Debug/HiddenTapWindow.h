#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

namespace game {

/// The count of a hidden tap gesture on a clear tap target: kTaps taps
/// within one window of kWindowSeconds (game time, so a faster game speed
/// shortens it) answer once, on the last of them. The window starts with its
/// first tap and resets the count when it ends; taps after the answer only
/// count. A tap counts only while IsAllowed. Base of the tester gestures;
/// lives on the target.
class HiddenTapWindow : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr int kTaps = 15;
    static constexpr float kWindowSeconds = 15.0f;

    int clickCount = 0;  // taps in the current window

    /// One tap of the gesture.
    void OnWinClick();
    /// A tap on the target (a clear picture that takes taps, no button a crawl of buttons finds).
    void OnPointerClick(engine::PointerEventData&) override { OnWinClick(); }

protected:
    virtual bool IsAllowed() const = 0;
    virtual void OnGesture() = 0;  // the kTaps-th tap of a window
    /// The window's routine stops with the object: the count goes with it, or
    /// taps past the last would stay counted and the gesture never answer again.
    void OnDisable() override { clickCount = 0; }

private:
    engine::Routine ResetAfterWindow();
};

}  // namespace game
