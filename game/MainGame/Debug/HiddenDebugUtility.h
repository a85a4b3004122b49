#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The hidden way to the keyword panel: an invisible button over the home's
/// title. Fifteen taps within one window of kWindowSeconds (game time, so a
/// faster game speed shortens it) open the panel once; the window starts
/// with its first tap and resets the count when it ends. Taps do nothing
/// while the debug gate does not permit the tools. Lives on the button.
class HiddenDebugUtility final : public engine::Behaviour {
public:
    static constexpr int kTapsToOpen = 15;
    static constexpr float kWindowSeconds = 15.0f;

    int clickCount = 0;  // taps in the current window

    /// One tap of the gesture.
    void OnWinClick();

protected:
    /// The window's routine stops with the object: the count goes with it, or
    /// taps past the 15th would stay counted and the gesture never answer again.
    void OnDisable() override { clickCount = 0; }

private:
    engine::Routine ResetAfterWindow();
};

}  // namespace game
