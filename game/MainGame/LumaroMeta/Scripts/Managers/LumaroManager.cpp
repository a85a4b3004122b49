/*
 * Starts the story, picks a scenario the device can show, and passes its loading through one queue
 * to the player's or the visit loader. Start reads the save and asks for the catalog;
 * OnCatalogBuilt then chooses a number and ShowStartScenario loads it, or WaitForFirstDownload
 * holds the start until a download ends. LoadScenario, RunLoad and FinishLoad share loadRunning_
 * and pendingLoads_, so a second request is kept until the first one's callbacks have run.
 * Callbacks kept for later hold the manager weakly and check it before use.
 */
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/MainGame/Analytics/MetaAnalytics.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/MetaInteractor.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveDataFilter.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Loading/LoadingView.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

game::ScenarioChoiceView* LumaroManager::ScenarioChoiceView() const {
    return GameplayUIManager::GetView<game::ScenarioChoiceView>();
}

bool LumaroManager::IsOtherScenarioInVisit() const {
    ScenarioLoader* visit = visitScenarioLoader.Get();
    return visit != nullptr && visit->IsScenarioActive();
}

int LumaroManager::UnlockAreaIndex() const {
    ScenarioLoader* player = playerScenarioLoader.Get();
    return player == nullptr ? 0 : player->UnlockAreaIndex();
}

namespace {

// Each call makes a child object with its own character, room and common loaders beside the
// ScenarioLoader, so the player's scenario can stay loaded while the visit loader holds another.
ScenarioLoader& LoaderObject(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<CharacterLoader>();
    object.AddComponent<RoomLoader>();
    object.AddComponent<CommonLoader>();
    return object.AddComponent<ScenarioLoader>();
}

}  // namespace

LumaroManager& LumaroManager::Build(engine::GameObject& object) {
    game::LumaroPlayerDataHandler& save = object.AddComponent<game::LumaroPlayerDataHandler>();
    game::ScenarioCatalogHandler& catalog = object.AddComponent<game::ScenarioCatalogHandler>();
    game::ScenarioDownloader& downloader = object.AddComponent<game::ScenarioDownloader>();
    EntitySaveDataFilter& filter = object.AddComponent<EntitySaveDataFilter>();
    game::RevealHandler& reveal = object.AddComponent<game::RevealHandler>();
    ScenarioEntityCommandFactory& entityCommands = object.AddComponent<ScenarioEntityCommandFactory>();
    game::ScenarioCommandFactory& commonCommands = object.AddComponent<game::ScenarioCommandFactory>();
    object.AddComponent<MetaInteractor>();
    LumaroManager& manager = object.AddComponent<LumaroManager>();
    manager.scenarioCatalogHandler = &catalog;
    manager.scenarioDownloader = &downloader;
    manager.playerScenarioLoader = &LoaderObject("PlayerScenarioLoader", object);
    manager.visitScenarioLoader = &LoaderObject("VisitScenarioLoader", object);
    manager.saveDataFilter = &filter;
    manager.lumaroPlayerDataHandler = &save;
    manager.commandFactory = &entityCommands;
    manager.scenarioCommandFactory = &commonCommands;
    manager.revealHandler = &reveal;
    return manager;
}

void LumaroManager::Start() {
    // A second manager that is not the registered instance stops here: it loads no save,
    // subscribes to nothing and builds no catalog.
    if (!IsRegisteredInstance()) return;
    game::LumaroPlayerDataHandler* save = lumaroPlayerDataHandler.Get();
    // The save has to be in before the catalog callback runs, because ChooseScenario reads the
    // unlocked scenario number from it.
    if (save != nullptr && !save->IsLoaded()) save->LoadData();
    currentScenarioLoader = playerScenarioLoader;
    dayChange_ = TimeHandler::OnDayChangedEvent.Add([self = engine::Weak<LumaroManager>(this)] {
        TimeBasedAnalyticsHandler* days = TimeBasedAnalyticsHandler::Instance();
        if (LumaroManager* manager = self.Get())
            manager->OnDayChange(days == nullptr ? 0 : days->PlayerDayCount());
    });
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    if (catalog == nullptr || playerScenarioLoader.Get() == nullptr) {
        engine::Log::Error("LumaroManager: no catalog or player loader; the home shows without a story");
        OnLoadingDone();
        return;
    }
    if (game::ScenarioDownloader* downloader = scenarioDownloader.Get()) {
        ownArrived_ = std::make_shared<ScenarioDownloader::EntryListener::element_type>(
            [self = engine::Weak<LumaroManager>(this)](const ScenarioDownloader::Entry& done) {
                LumaroManager* manager = self.Get();
                if (manager == nullptr || done == nullptr || manager->firstDownload_ != nullptr) return;
                if (done->scenarioIndex == manager->PlayersOwnScenario()) manager->OfferPlayersOwnScenario();
            });
        downloader->AddDownloadCompletedListener(ownArrived_);
    }
    catalog->BuildCatalog([self = engine::Weak<LumaroManager>(this)] {
        if (LumaroManager* manager = self.Get()) manager->OnCatalogBuilt();
    });
}

void LumaroManager::OnCatalogBuilt() {
    if (game::ScenarioChoiceView* episodes = ScenarioChoiceView()) episodes->Init();
    const int chosen = ChooseScenario();
    if (chosen > 0) ShowStartScenario(chosen);
}

// Gives the number to show now, or 0 when there is nothing to show yet. With 4 unlocked out of
// five, 4 is wanted; if 4 and 3 are not on the device but 2 is, 4 is requested and 2 is returned,
// and the listener from Start opens 4 later. Start has already checked the catalog pointer, so it
// is used here unchecked.
int LumaroManager::ChooseScenario() {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    const int count = catalog->TotalScenariosAvailable();
    if (count == 0) {
        // Nothing to show: the game goes on without a story rather than wait forever.
        engine::Log::Error("The scenario catalog is empty: the home shows without a story");
        OnLoadingDone();
        return 0;
    }
    game::LumaroPlayerDataHandler* save = lumaroPlayerDataHandler.Get();
    const int unlocked = save == nullptr ? 1 : save->PlayerData().UnlockedScenarioIndex();
    // The count is at least 1 here, as std::clamp needs a lower bound that does not exceed the
    // upper one. With five scenarios a saved 7 becomes 5 and a saved 0 becomes 1.
    const int wanted = std::clamp(unlocked, 1, count);
    if (IsRequestedScenarioDownloaded(wanted)) return wanted;
    if (game::ScenarioDownloader* downloader = scenarioDownloader.Get())
        downloader->DownloadScenario(catalog->GetScenarioData(wanted), true);
    // A scenario above the player's is locked to them: only those below stand in.
    for (int number = wanted - 1; number >= 1; --number)
        if (catalog->GetScenarioData(number)->isDownloaded) {
            engine::Log::Warning("Locally Available Scenario(s) [" + std::to_string(number) + "]");
            return number;
        }
    WaitForFirstDownload(wanted);
    return 0;
}

// Takes one of three ways: without a downloader the start ends with no story, with the shipped
// catalog in use the entries are checked again and a number is chosen anew, and otherwise the
// start waits for this one scenario. In the last case OnLoadingDone is held back until that
// scenario has been loaded.
void LumaroManager::WaitForFirstDownload(int scenarioIndex) {
    game::ScenarioDownloader* downloader = scenarioDownloader.Get();
    if (downloader == nullptr) {
        engine::Log::Error(
            "No scenario is on the device and nothing can fetch one: the home shows without a story");
        OnLoadingDone();
        return;
    }
    // A kept catalog whose packs are gone: what ships with the game serves rather than a wait.
    if (AssetManagerAddressed::UseShippedCatalog()) {
        engine::Log::Warning("No scenario of the kept catalog is on the device: the shipped scenarios serve");
        if (game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get())
            catalog->RefreshScenariosDownloadState([self = engine::Weak<LumaroManager>(this)] {
                LumaroManager* manager = self.Get();
                if (manager == nullptr) return;
                const int chosen = manager->ChooseScenario();
                if (chosen > 0) manager->ShowStartScenario(chosen);
            });
        return;
    }
    engine::Log::Warning("No scenario is on the device: the start waits for scenario " +
                         std::to_string(scenarioIndex));
    // The pointer doubles as a flag: while it is set, WaitWithNetworkPopup keeps looping and the
    // ownArrived_ listener stands aside.
    firstDownload_ = std::make_shared<ScenarioDownloader::EntryListener::element_type>();
    *firstDownload_ = [self = engine::Weak<LumaroManager>(this),
                       scenarioIndex](const ScenarioDownloader::Entry& done) {
        LumaroManager* manager = self.Get();
        if (manager == nullptr || done == nullptr || done->scenarioIndex != scenarioIndex) return;
        // Removal needs the pointer, so it comes before the clearing. Both come before the load,
        // so a later download of the same number is not answered here and the popup routine can
        // end.
        if (game::ScenarioDownloader* scenarios = manager->scenarioDownloader.Get())
            scenarios->RemoveDownloadCompletedListener(manager->firstDownload_);
        manager->firstDownload_ = nullptr;
        manager->ShowStartScenario(scenarioIndex);
    };
    downloader->AddDownloadCompletedListener(firstDownload_);
    StartCoroutine(WaitWithNetworkPopup());
}

// The start waits on the network: the player sees the no-connection popup
// until the scenario is in, and sees it again if a retry found the network but
// the download still has not come through.
engine::Routine LumaroManager::WaitWithNetworkPopup() {
    // A wait begun at 10 seconds first looks at about 13, then at about 18 and 23, so a download
    // that ends within the first three seconds brings up no popup.
    constexpr double kFirstGrace = 3.0, kRecheck = 5.0;  // real seconds
    double next = engine::Time::RealtimeSinceStartup() + kFirstGrace;
    while (firstDownload_ != nullptr) {
        if (engine::Time::RealtimeSinceStartup() >= next) {
            NetworkErrorView* popup = GlobalUIManager::TryGetView<NetworkErrorView>();
            if (popup != nullptr && !popup->IsActive()) {
                // The handle is made once and reset for each showing, so the comparison after the
                // loop can still tell whether the popup belongs to this wait.
                if (networkWait_ == nullptr)
                    networkWait_ = InternetCheckHandle::Make(engine::Weak<engine::Object>(this), {});
                networkWait_->Reset();
                popup->SetPopup(networkWait_, [] {});
            }
            next = engine::Time::RealtimeSinceStartup() + kRecheck;
        }
        co_await engine::NextFrame();
    }
    NetworkErrorView* popup = GlobalUIManager::TryGetView<NetworkErrorView>();
    // The popup is shared, so it is hidden only if it still carries this wait's handle; one put up
    // for another request stays.
    if (popup != nullptr && popup->IsActive() && networkWait_ != nullptr && popup->Handle() == networkWait_)
        popup->HideView();
}

// Keeps to the same limits as ChooseScenario, but gives 0 with no catalog or an empty one, so a
// caller can test for 0 before GetScenarioData, which throws for a number it does not hold. With
// five scenarios and 6 unlocked the answer is 5.
int LumaroManager::PlayersOwnScenario() const {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    game::LumaroPlayerDataHandler* save = lumaroPlayerDataHandler.Get();
    const int count = catalog == nullptr ? 0 : catalog->TotalScenariosAvailable();
    if (count == 0) return 0;
    return std::clamp(save == nullptr ? 1 : save->PlayerData().UnlockedScenarioIndex(), 1, count);
}

void LumaroManager::OfferPlayersOwnScenario() {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    ScenarioLoader* player = playerScenarioLoader.Get();
    const int own = PlayersOwnScenario();
    // An unreadable number is passed over, or a scenario already marked as not loading would be
    // tried again at each offer.
    if (catalog == nullptr || player == nullptr || own == 0 || catalog->IsUnreadable(own)) return;
    // The player's loader is asked, not the shown one, so an own scenario that is loaded but
    // hidden behind a visit is not loaded twice.
    if (player->LoadedScenarioIndex() == own || loadRunning_ || GameManager::IsCoreGameplayActive()) return;
    if (!catalog->GetScenarioData(own)->isDownloaded) {
        // Nothing opens now; when the download ends, the listener set in Start calls this method
        // again.
        if (game::ScenarioDownloader* downloader = scenarioDownloader.Get())
            downloader->DownloadScenario(catalog->GetScenarioData(own), true);
        return;
    }
    engine::Log::Info("The player's own scenario " + std::to_string(own) + " is in: it opens");
    LoadPlayerScenario(own, {});
}

void LumaroManager::ShowStartScenario(int scenarioIndex) {
    ScenarioLoader* player = playerScenarioLoader.Get();
    if (player == nullptr) return;
    // The loading screen covers the start, so no transition has to be closed. OnLoadingDone is
    // passed as the completion, which keeps that screen up until the scenario has been activated.
    LoadScenario(
        scenarioIndex, true, *player,
        [self = engine::Weak<LumaroManager>(this)] {
            if (LumaroManager* manager = self.Get()) manager->OnLoadingDone();
        },
        false);
}

void LumaroManager::LoadScenario(int scenarioIndex, bool loadDialogue, ScenarioLoader& loader,
                                 std::function<void()> onComplete, bool closeTransition) {
    LoadRequest request{scenarioIndex, loadDialogue, engine::Weak<ScenarioLoader>(&loader),
                        std::move(onComplete), closeTransition};
    if (loadRunning_) {
        // Loading the same loader twice at once would show a half-loaded scenario.
        engine::Log::Info("Loading Scenario [" + std::to_string(scenarioIndex) +
                          "] waits for the load in progress");
        pendingLoads_.push_back(std::move(request));
        return;
    }
    RunLoad(std::move(request));
}

void LumaroManager::RunLoad(LoadRequest request) {
    ScenarioLoader* target = request.loader.Get();
    if (target == nullptr) {
        FinishLoad();
        return;
    }
    // Set before the actions run, so a LoadScenario called from one of them is queued instead of
    // starting inside this one.
    loadRunning_ = true;
    currentScenarioLoader = target;
    engine::Log::Info("Loading Scenario [" + std::to_string(request.scenarioIndex) + "]");
    // Copied: an action may register or deregister another while they run.
    const std::vector<Action> actions = onScenarioLoadActionList;
    for (const Action& action : actions)
        if (action != nullptr && *action) (*action)();
    engine::Weak<LumaroManager> self(this);
    auto load = [self, request = std::move(request)] {
        // Looked up again because the transition may run this later, and the loader may be gone by
        // then. FinishLoad still has to be called in that case, or loadRunning_ would stay true
        // and block the queue.
        ScenarioLoader* covered = request.loader.Get();
        if (covered == nullptr) {
            if (LumaroManager* manager = self.Get()) manager->FinishLoad();
            return;
        }
        covered->LoadScenario(
            request.scenarioIndex, request.loadDialogue,
            [self, onComplete = request.onComplete,
             closeTransition = request.closeTransition](ScenarioLoader& loaded) {
                if (closeTransition)
                    if (TransitionView* transition = GlobalUIManager::GetView<TransitionView>())
                        transition->HideView();
                LumaroManager* manager = self.Get();
                // A loader left empty (nothing that reads) has nothing to show.
                if (manager != nullptr && loaded.LoadedScenarioIndex() != ScenarioLoader::UNLOADED_IDX)
                    manager->ActivateScenario(loaded);
                // The completion runs while loadRunning_ is still true, so a load it asks for
                // joins the queue and begins from FinishLoad. The manager is looked up again
                // afterwards because the callback may have destroyed it.
                if (onComplete) onComplete();
                if ((manager = self.Get()) != nullptr) manager->FinishLoad();
            });
    };
    // At start-up the loading screen already hides the world and stays until the story shows.
    TransitionView* transition = GlobalUIManager::GetView<TransitionView>();
    if (transition != nullptr && !LoadingScreenStands())
        transition->SetView(false, std::move(load));
    else
        load();
}

// Clears the flag, then starts the oldest waiting request, which sets it again. With loads A, B
// and C asked in a row, A runs while B and C wait, and B starts once A's completion has returned.
void LumaroManager::FinishLoad() {
    loadRunning_ = false;
    if (pendingLoads_.empty()) return;
    // RunLoad comes straight back here when a request's loader is gone, so the entry has to leave
    // the queue first or it would be taken again.
    LoadRequest next = std::move(pendingLoads_.front());
    pendingLoads_.pop_front();
    RunLoad(std::move(next));
}

bool LumaroManager::LoadingScreenStands() {
    LoadingView* loading = GlobalUIManager::GetView<LoadingView>();
    return loading != nullptr && loading->IsActive();
}

void LumaroManager::LoadPlayerScenario(int scenarioIndex, std::function<void()> onComplete) {
    ScenarioLoader* player = playerScenarioLoader.Get();
    if (player == nullptr) return;
    if (ScenarioLoader* visit = visitScenarioLoader.Get()) UnloadScenario(*visit);
    LoadScenario(scenarioIndex, true, *player, std::move(onComplete), true);
}

void LumaroManager::ReloadPlayerScenario(std::function<void()> onComplete) {
    ScenarioLoader* player = playerScenarioLoader.Get();
    if (player == nullptr) return;
    // Unloading leaves presentlyLoadedIndex as it was, which is why the number can still be used
    // for the load that follows.
    UnloadScenario(*player);
    LoadScenario(presentlyLoadedIndex, true, *player, std::move(onComplete), true);
}

void LumaroManager::VisitScenario(int scenarioIndex, std::function<void()> onComplete) {
    ScenarioLoader* visit = visitScenarioLoader.Get();
    if (visit == nullptr) return;
    if (ScenarioLoader* player = playerScenarioLoader.Get()) DeactivateScenario(*player);
    // A visit loads without dialogue. Its loader becomes currentScenarioLoader, so leaving the
    // board shows the visit again and not the player's scenario.
    LoadScenario(scenarioIndex, false, *visit, std::move(onComplete), true);
}

bool LumaroManager::IsRequestedScenarioAvailable(int scenarioIndex) const {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    return catalog != nullptr && catalog->TotalScenariosAvailable() >= scenarioIndex;
}

bool LumaroManager::IsRequestedScenarioDownloaded(int scenarioIndex) const {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    if (catalog == nullptr) return false;
    const bool downloaded = catalog->GetScenarioData(scenarioIndex)->isDownloaded;
    engine::Log::Warning("Requesting scenario [" + std::to_string(scenarioIndex) + "], Is downloaded [" +
                         (downloaded ? "True" : "False") + "]");
    return downloaded;
}

int LumaroManager::GetLocallyAvailableScenarioIndex() const {
    game::ScenarioCatalogHandler* catalog = scenarioCatalogHandler.Get();
    if (catalog == nullptr) throw std::logic_error("LumaroManager: no scenario catalog");
    const int number = catalog->GetLocallyAvailableScenarioData()->scenarioIndex;
    engine::Log::Warning("Locally Available Scenario(s) [" + std::to_string(number) + "]");
    return number;
}

void LumaroManager::OnDestroy() {
    dayChange_.Reset();
    Manager<LumaroManager>::OnDestroy();
}

void LumaroManager::OnDayChange(int dayCount) {
    // This handler stays set while the story is hidden, so a day that changes on the board is
    // still reported for the scenario last shown. The last entry of its progress is the highest,
    // so tasks 1, 2 and 5 give 5.
    TaskHandler* tasks = activeScenarioTaskHandler.Get();
    int highest = 0;
    if (tasks != nullptr && !tasks->GetTaskProgress().empty()) highest = *tasks->GetTaskProgress().rbegin();
    MetaAnalytics::MetaProgressByDays(dayCount, presentlyLoadedIndex, highest);
}

TaskHandler* LumaroManager::PlayerScenarioTaskHandler() const {
    ScenarioLoader* player = playerScenarioLoader.Get();
    return player == nullptr ? nullptr : player->TaskHandler();
}

void LumaroManager::OnGameplayStart() {
    if (ScenarioLoader* current = currentScenarioLoader.Get()) DeactivateScenario(*current);
}

void LumaroManager::OnGameplayEnd() {
    // A load under way shows its scenario as it ends; an empty loader has nothing to show.
    ScenarioLoader* current = currentScenarioLoader.Get();
    if (current == nullptr || loadRunning_ || !current->IsAnyOtherScenarioPresentlyLoaded()) return;
    ActivateScenario(*current);
}

void LumaroManager::UnloadScenario(ScenarioLoader& loader) {
    // Hiding comes first, as it clears the active character and room before the loader gives up
    // its scenario.
    DeactivateScenario(loader);
    loader.UnloadScenario();
}

// The fields are filled before the loader is activated, so code called during the activation finds
// the new scenario through the manager. The loader must already hold a scenario, which RunLoad and
// OnGameplayEnd check before they call.
void LumaroManager::ActivateScenario(ScenarioLoader& loader) {
    presentlyLoadedIndex = loader.LoadedScenarioIndex();
    activeCharacter = loader.LoadedCharacter();
    activeRoom = loader.LoadedRoom();
    activeScenarioTaskHandler = loader.TaskHandler();
    TaskHandler* tasks = PlayerScenarioTaskHandler();
    GameManager::SetMetaProgress(presentlyLoadedIndex, tasks == nullptr ? 0 : tasks->GetCompletedSegment());
    loader.ActivateScenario();
}

void LumaroManager::DeactivateScenario(ScenarioLoader& loader) {
    // An inactive loader is left alone, which also guards the fields of the other one: unloading
    // an idle visit loader must not clear the player's active character and room.
    if (!loader.IsScenarioActive()) return;
    loader.DeActivateScenario();
    // The shown number and its task handler are kept on purpose, since ReloadPlayerScenario and
    // OnDayChange read them while nothing is active.
    activeCharacter.Reset();
    activeRoom.Reset();
}

void LumaroManager::RegisterOnScenarioLoad(const Action& action) {
    // Actions are compared by pointer: the same pointer is added once, while two pointers made
    // from one function count as two. Removal needs the pointer that was registered.
    if (action != nullptr && std::find(onScenarioLoadActionList.begin(), onScenarioLoadActionList.end(),
                                       action) == onScenarioLoadActionList.end())
        onScenarioLoadActionList.push_back(action);
}

void LumaroManager::DeregisterOnScenarioLoad(const Action& action) {
    auto found = std::find(onScenarioLoadActionList.begin(), onScenarioLoadActionList.end(), action);
    if (found != onScenarioLoadActionList.end()) onScenarioLoadActionList.erase(found);
}

engine::Transform* LumaroManager::MetaEntityParent() const {
    LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance();
    return environments == nullptr ? nullptr : &environments->transform();
}

}  // namespace game
