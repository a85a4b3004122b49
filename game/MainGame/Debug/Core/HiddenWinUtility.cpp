#include "game/MainGame/Debug/Core/HiddenWinUtility.h"

#include "game/MainGame/Debug/Core/TempUICallBackManager.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"
#include "game/MainGame/Managers/ApplicationUpdateManager.h"

namespace game {

bool HiddenWinUtility::IsAllowed() {
    ApplicationUpdateManager* update = ApplicationUpdateManager::Instance();
    return update != nullptr && update->canHelp && DebugUtilityHandler::IsActive();
}

void HiddenWinUtility::OnWinClick() {
    if (!IsAllowed()) return;
    const int before = clickCount++;
    if (before == 0) {
        StartCoroutine(IndicationRoutine());
    } else if (before == kTapsToFill - 1) {
        TempUICallBackManager::FillOpenOrders();
    }
}

engine::Routine HiddenWinUtility::IndicationRoutine() {
    co_await engine::WaitSeconds(kWindowSeconds);
    clickCount = 0;
}

}  // namespace game
