/*
 * Compares the running version with the configured one as the manager awakes, and puts an update
 * prompt before the end of loading when a newer one is enabled. A missing record or prompt leads
 * straight to OnLoadingDone, so neither can stall the start-up.
 */
#include "game/MainGame/Managers/ApplicationUpdateManager.h"

#include "engine/core/Log.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/RemoteConfig/ApplicationUpdateConfig.h"
#include "game/MainGame/UI/SystemPopups/ApplicationUpdateView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void ApplicationUpdateManager::Awake() {
    Manager<ApplicationUpdateManager>::Awake();
    // An instance that isn't the registered one stops here, so it neither prompts nor ends the
    // loading.
    if (!IsRegisteredInstance()) return;
    CheckForUpdate();
}

void ApplicationUpdateManager::CheckForUpdate() {
    ApplicationUpdateConfig* record = config.Get();
    if (record == nullptr) {
        engine::Log::Warning("ApplicationUpdateManager: no update record; the start-up goes on");
        OnLoadingDone();
        return;
    }
    const ApplicationUpdateConfigData& data = record->configData;
    if (data.latestVersion <= Constants::CURRENT_APPLICATION_VERSION || !data.isEnable) {
        OnLoadingDone();
        return;
    }
    ApplicationUpdateView* prompt = GameplayUIManager::GetView<ApplicationUpdateView>();
    if (prompt == nullptr) {
        engine::Log::Error("ApplicationUpdateManager: no update prompt; the start-up goes on");
        OnLoadingDone();
        return;
    }
    // With version 10 running and 12 the latest, a minimum of 10 lets the player postpone, while
    // 11 doesn't.
    const bool canUpdateLater = data.minimumRequiredVersion <= Constants::CURRENT_APPLICATION_VERSION;
    // Held weakly, so an answer that comes after the manager is gone does nothing.
    prompt->SetView(canUpdateLater, [weak = engine::Weak<ApplicationUpdateManager>(this)] {
        if (ApplicationUpdateManager* updates = weak.Get()) updates->OnLoadingDone();
    });
}

}  // namespace game
