/*
 * Counts permitted taps and times their window.
 */
#include "game/MainGame/Debug/HiddenTapWindow.h"

namespace game {

void HiddenTapWindow::OnWinClick() {
    if (!IsAllowed()) return;
    // The count without this tap: 0 on the first, 14 on the fifteenth.
    const int before = clickCount++;
    if (before == 0) StartCoroutine(ResetAfterWindow());
    if (before == kTaps - 1) OnGesture();
}

engine::Routine HiddenTapWindow::ResetAfterWindow() {
    co_await engine::WaitSeconds(kWindowSeconds);
    clickCount = 0;
}

}  // namespace game
