#include "game/MainGame/Debug/HiddenDebugUtility.h"

#include "engine/ui/Image.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

void HiddenDebugUtility::OnEnable() {
    if (engine::Image* target = GetComponent<engine::Image>())
        target->raycastTarget = DebugUtilityHandler::CanBeActivated();
}

void HiddenDebugUtility::OnWinClick() {
    if (!DebugUtilityHandler::CanBeActivated()) return;
    const int before = clickCount++;
    if (before == kTapsToOpen - 1) {
        if (DebugUtilityHandler* gate = DebugUtilityHandler::Instance()) gate->TryActivateAccessInput();
    } else if (before == 0) {
        StartCoroutine(ResetAfterWindow());
    }
}

engine::Routine HiddenDebugUtility::ResetAfterWindow() {
    co_await engine::WaitSeconds(kWindowSeconds);
    clickCount = 0;
}

}  // namespace game
