#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

namespace game {

/// The hidden order-win gesture: an invisible button on the board screen.
/// Fifteen taps within one window of kWindowSeconds (game time) run the
/// order fill once. It answers only while the build lets testers help
/// themselves (ApplicationUpdateManager::canHelp, off in the shipped content)
/// and debug mode is on, so no player can fill orders by tapping. Lives on
/// its button, made with the board.
class HiddenWinUtility final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr int kTapsToFill = 15;
    static constexpr float kWindowSeconds = 15.0f;

    int clickCount = 0;  // taps in the current window

    /// One tap of the gesture.
    void OnWinClick();
    /// A tap on the invisible target (a clear picture that takes taps, no button a crawl of buttons finds).
    void OnPointerClick(engine::PointerEventData&) override { OnWinClick(); }
    /// Whether a tap counts: canHelp set and the debug gate open.
    static bool IsAllowed();

protected:
    /// The window's routine stops with the object: the count goes with it, or
    /// taps past the 15th would stay counted and the gesture never answer again.
    void OnDisable() override { clickCount = 0; }

private:
    engine::Routine IndicationRoutine();
};

}  // namespace game
