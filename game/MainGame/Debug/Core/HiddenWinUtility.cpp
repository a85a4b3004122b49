/*
 * Lets the hidden tap gesture count only while both tester conditions hold, and hands a completed
 * one to the static order fill of TempUICallBackManager.
 */
#include "game/MainGame/Debug/Core/HiddenWinUtility.h"

#include "game/MainGame/Debug/Core/TempUICallBackManager.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"
#include "game/MainGame/Managers/ApplicationUpdateManager.h"

namespace game {

bool HiddenWinUtility::IsAllowed() const {
    ApplicationUpdateManager* update = ApplicationUpdateManager::Instance();
    return update != nullptr && update->canHelp && DebugUtilityHandler::IsActive();
}

void HiddenWinUtility::OnGesture() {
    TempUICallBackManager::FillOpenOrders();
}

}  // namespace game
