/*
 * Ends a scenario and leads into the next one. ExecuteCommand marks the finished scenario in the
 * save, then takes one of three ways: report that the catalog has no further scenario, open the
 * next one, or request its download and open it from a completion listener. UpdateSaveState
 * separately records the unlock and the task's progress. The step from download to opening runs
 * without the command object, on values copied into the listener.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/NextScenarioCommand.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/MetaAnalytics.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void NextScenarioCommand::ExecuteCommand(Callback onComplete) {
    if (playerData != nullptr) {
        playerData->MarkScenarioComplete(scenarioIndexToEnd);
        SaveStory();
    }
    // The index was fixed when the command was built, so ending scenario 3 asks for 4 even if the
    // save's unlocked scenario has moved on since.
    const int next = scenarioIndexToEnd + 1;
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    if (catalog == nullptr || !catalog->HasScenario(next)) {
        // The last scenario so far: nothing to open, and the task sequence must still end.
        engine::Log::Warning("Scenario " + std::to_string(scenarioIndexToEnd) +
                             " finished; the catalog has no scenario " + std::to_string(next) + " yet");
        if (onComplete) onComplete();
        return;
    }
    std::shared_ptr<const ScenarioAssetDataSO> entry = catalog->GetScenarioData(next);
    if (entry->isDownloaded) {
        OpenNextScenario(next, scenarioIndexToEnd, onComplete);
        return;
    }
    WaitForDownload(entry);
    // The task sequence is released here instead of waiting for the download; the listener later
    // opens the scenario with a callback of its own that only logs.
    if (onComplete) onComplete();
}

void NextScenarioCommand::WaitForDownload(const std::shared_ptr<const ScenarioAssetDataSO>& entry) {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioDownloader* downloader = manager->ScenarioDownloader();
    if (downloader == nullptr) {
        engine::Log::Error("Scenario " + std::to_string(entry->scenarioIndex) +
                           " is not downloaded and no downloader is there");
        return;
    }
    downloader->DownloadScenario(entry, false);
    // A repeated play requests the download again but adds no second listener, which would open
    // the scenario twice.
    if (!waiting_.expired()) return;  // already listening for this scenario
    // Only this scenario's completion opens it: another download finishing
    // first would open a scenario whose packs are not there yet.
    auto listener = std::make_shared<Listener::element_type>();
    // The function holds itself only weakly: a shared pointer in its own capture would form a
    // cycle and never be freed.
    std::weak_ptr<Listener::element_type> weakListener = listener;
    // Plain copies are captured instead of this, so the listener does not depend on the command
    // still existing.
    const int next = entry->scenarioIndex;
    const int ended = scenarioIndexToEnd;
    *listener = [weakListener, next, ended](const std::shared_ptr<const ScenarioAssetDataSO>& done) {
        // While waiting for scenario 4, the completion of 5 or a null entry is ignored and the
        // listener stays registered.
        if (done == nullptr || done->scenarioIndex != next) return;
        LumaroManager* current = LumaroManager::Instance();
        if (current == nullptr) return;
        if (game::ScenarioDownloader* scenarios = current->ScenarioDownloader())
            scenarios->RemoveDownloadCompletedListener(weakListener.lock());
        OpenNextScenario(next, ended, [] { engine::Log::Info("Loading After Downloading"); });
    };
    downloader->AddDownloadCompletedListener(listener);
    // Kept weakly, so it expires once nobody else holds the listener, and a later play can
    // register a new one.
    waiting_ = listener;
}

void NextScenarioCommand::OpenNextScenario(int scenarioIndex, int endedScenario, const Callback& onStarted) {
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioLoader* player = manager == nullptr ? nullptr : manager->PlayerScenarioLoader();
    if (player == nullptr) {
        engine::Log::Error("Scenario " + std::to_string(scenarioIndex) + ": no player scenario loader");
        // Calls back even though nothing loads, so the caller's sequence can go on; no analytics
        // event is sent on this way out.
        if (onStarted) onStarted();
        return;
    }
    if (ScenarioLoader* visit = manager->VisitScenarioLoader()) manager->UnloadScenario(*visit);
    manager->LoadScenario(
        scenarioIndex, true, *player,
        [] {
            // The load's completion looks the manager up again instead of capturing the pointer,
            // as it may run after this method has returned.
            LumaroManager* loaded = LumaroManager::Instance();
            Character* character = loaded == nullptr ? nullptr : loaded->ActiveCharacter();
            if (character != nullptr)
                if (game::CharacterAnimator* animator = character->CharacterAnimator())
                    animator->PlayInitialAnimation();
            if (DialogueManager* dialogues = DialogueManager::Instance()) dialogues->PlayInitialDialogue();
        },
        true);
    if (onStarted) onStarted();
    // Reports the scenario that ended, not the one now loading.
    MetaAnalytics::ScenarioComplete(DataManager::ExperienceLevel(), endedScenario);
}

void NextScenarioCommand::UpdateSaveState() {
    if (playerData != nullptr) playerData->UnlockScenario(scenarioIndexToEnd + 1);
    if (LumaroManager* manager = LumaroManager::Instance()) {
        const int area = manager->UnlockAreaIndex();
        // Area 0 is passed over and leaves the board unchanged.
        if (area != 0) BoardAreaManager::UnlockNextArea(area);
    }
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    SaveStory();
}

}  // namespace game
