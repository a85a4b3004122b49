#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

namespace game {

/// The hidden way to the keyword panel: an invisible button over the home's
/// title. Fifteen taps within one window of kWindowSeconds (game time, so a
/// faster game speed shortens it) open the panel once; the window starts
/// with its first tap and resets the count when it ends. Taps do nothing
/// while the debug gate does not permit the tools. Lives on the button.
class HiddenDebugUtility final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr int kTapsToOpen = 15;
    static constexpr float kWindowSeconds = 15.0f;

    int clickCount = 0;  // taps in the current window

    /// One tap of the gesture.
    void OnWinClick();
    /// A tap on the invisible target (a clear picture that takes taps, no button a crawl of buttons finds).
    void OnPointerClick(engine::PointerEventData&) override { OnWinClick(); }

protected:
    /// The target takes taps only while the gate permits the tools: in the
    /// normal run a tap or a hold there reaches the story behind, as before.
    void OnEnable() override;
    /// The window's routine stops with the object: the count goes with it, or
    /// taps past the 15th would stay counted and the gesture never answer again.
    void OnDisable() override { clickCount = 0; }

private:
    engine::Routine ResetAfterWindow();
};

}  // namespace game
