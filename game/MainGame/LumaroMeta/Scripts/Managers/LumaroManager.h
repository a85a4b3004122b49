#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class InternetCheckHandle;

class Character;
class EntitySaveDataFilter;
class LumaroPlayerDataHandler;
class RevealHandler;
class Room;
class ScenarioCatalogHandler;
class ScenarioChoiceView;
class ScenarioCommandFactory;
class ScenarioDownloader;
class ScenarioEntityCommandFactory;
class ScenarioLoader;
class TaskHandler;

/// The story side's singleton: it owns the story's parts (catalog,
/// downloader, the player's and the visit loader, the save repair, the save,
/// the two command factories, the reveal) and is the one door through which
/// a scenario is loaded, shown or hidden. Lives on the persistent scene's
/// "LumaroManager" object for the whole game; its parts are components wired
/// by whoever builds that object.
///
/// As it starts it reads the story save, builds the catalog and shows the
/// player's scenario (or the highest one below it that is on the device,
/// fetching the player's first in line), and only then reports its start-up
/// work done, so the loading screen stands until the story shows. Loads are
/// one at a time: a load asked while another runs waits for it.
class LumaroManager final : public Manager<LumaroManager> {
public:
    using Action = std::shared_ptr<std::function<void()>>;

    engine::Weak<game::ScenarioCatalogHandler> scenarioCatalogHandler;
    engine::Weak<game::ScenarioDownloader> scenarioDownloader;
    engine::Weak<ScenarioLoader> playerScenarioLoader;
    engine::Weak<ScenarioLoader> visitScenarioLoader;
    engine::Weak<EntitySaveDataFilter> saveDataFilter;
    engine::Weak<game::LumaroPlayerDataHandler> lumaroPlayerDataHandler;
    engine::Weak<ScenarioEntityCommandFactory> commandFactory;
    engine::Weak<game::ScenarioCommandFactory> scenarioCommandFactory;
    engine::Weak<game::RevealHandler> revealHandler;
    std::vector<Action> onScenarioLoadActionList;         // run as every load begins
    engine::Weak<TaskHandler> activeScenarioTaskHandler;  // stays through a deactivation
    engine::Weak<Character> activeCharacter;
    engine::Weak<Room> activeRoom;
    engine::Weak<ScenarioLoader> currentScenarioLoader;  // the loader of the last load
    int presentlyLoadedIndex = 0;                        // the number of the shown scenario

    Character* ActiveCharacter() const { return activeCharacter.Get(); }
    Room* ActiveRoom() const { return activeRoom.Get(); }
    game::ScenarioCatalogHandler* ScenarioCatalogHandler() const { return scenarioCatalogHandler.Get(); }
    game::ScenarioDownloader* ScenarioDownloader() const { return scenarioDownloader.Get(); }
    EntitySaveDataFilter* SaveDataFilter() const { return saveDataFilter.Get(); }
    game::LumaroPlayerDataHandler* LumaroPlayerDataHandler() const { return lumaroPlayerDataHandler.Get(); }
    ScenarioEntityCommandFactory* CommandFactory() const { return commandFactory.Get(); }
    game::ScenarioCommandFactory* ScenarioCommandFactory() const { return scenarioCommandFactory.Get(); }
    game::RevealHandler* RevealHandler() const { return revealHandler.Get(); }
    ScenarioLoader* PlayerScenarioLoader() const { return playerScenarioLoader.Get(); }
    TaskHandler* ActiveScenarioTaskHandler() const { return activeScenarioTaskHandler.Get(); }
    /// The player's loader's task handler, whichever scenario is shown.
    TaskHandler* PlayerScenarioTaskHandler() const;
    ScenarioLoader* VisitScenarioLoader() const { return visitScenarioLoader.Get(); }
    bool IsOtherScenarioInVisit() const;
    /// The board area that the player's scenario opens when finished; 0 for none.
    int UnlockAreaIndex() const;
    int PresentlyLoadedIndex() const { return presentlyLoadedIndex; }
    /// The story world root the rooms and characters are placed under: the
    /// environment handler's object; none before the game scene is built.
    engine::Transform* MetaEntityParent() const;
    /// The episode list of the gameplay views; none before the game scene is built.
    game::ScenarioChoiceView* ScenarioChoiceView() const;

    /// Runs the on-load actions, covers the screen with the transition, loads
    /// the scenario into the loader, uncovers the screen when closeTransition,
    /// shows the scenario and calls onComplete.
    void LoadScenario(int scenarioIndex, bool loadDialogue, ScenarioLoader& loader,
                      std::function<void()> onComplete, bool closeTransition);
    /// Hides, then unloads the loader's scenario.
    void UnloadScenario(ScenarioLoader& loader);
    void ActivateScenario(ScenarioLoader& loader);
    void DeactivateScenario(ScenarioLoader& loader);
    void RegisterOnScenarioLoad(const Action& action);
    void DeregisterOnScenarioLoad(const Action& action);

    /// Leaves a visit, then loads and shows scenario n in the player's loader.
    void LoadPlayerScenario(int scenarioIndex, std::function<void()> onComplete);
    /// Loads the shown scenario's number afresh into the player's loader.
    void ReloadPlayerScenario(std::function<void()> onComplete);
    /// Hides the player's scenario (kept loaded) and shows scenario n from the visit loader.
    void VisitScenario(int scenarioIndex, std::function<void()> onComplete);

    /// The catalog holds at least n scenarios.
    bool IsRequestedScenarioAvailable(int scenarioIndex) const;
    /// Scenario n is on the device; n outside the catalog throws std::out_of_range.
    bool IsRequestedScenarioDownloaded(int scenarioIndex) const;
    /// The highest scenario on the device; throws std::logic_error when none is.
    int GetLocallyAvailableScenarioIndex() const;
    /// Brings the player's own scenario up once it can be: loaded and shown
    /// when it is on the device and reads, fetched first in line when it is
    /// not; nothing while the board is up, a load runs or it is already shown.
    void OfferPlayersOwnScenario();
    /// True from a LoadScenario until its completion has run.
    bool IsLoadingScenario() const { return loadRunning_; }

    void OnGameplayStart();  // the board is entered: the story hides
    void OnGameplayEnd();    // the board is left: the story shows again
    /// A new play day: the progress event with the day count, the shown
    /// scenario and the highest task done in it (0 for none).
    void OnDayChange(int dayCount);

    /// Puts the manager and its parts on the story manager's object (still
    /// inactive): the catalog, the downloader, the two loaders on children of
    /// their own, the save, its repair, the factories, the reveal and the
    /// board-exit answer.
    static LumaroManager& Build(engine::GameObject& object);

protected:
    void Start() override;  // the beginning of the story
    void OnDestroy() override;

private:
    struct LoadRequest {
        int scenarioIndex = 0;
        bool loadDialogue = false;
        engine::Weak<ScenarioLoader> loader;
        std::function<void()> onComplete;
        bool closeTransition = false;
    };

    void OnCatalogBuilt();
    /// The player's scenario, or the highest one below it on the device; 0 when
    /// none is, after queueing the player's first in line.
    int ChooseScenario();
    void WaitForFirstDownload(int scenarioIndex);
    engine::Routine WaitWithNetworkPopup();
    int PlayersOwnScenario() const;
    void ShowStartScenario(int scenarioIndex);
    void RunLoad(LoadRequest request);
    void FinishLoad();
    static bool LoadingScreenStands();

    engine::Subscription dayChange_;
    std::deque<LoadRequest> pendingLoads_;  // loads asked while one runs, oldest first
    bool loadRunning_ = false;
    // Waits for the player's scenario when nothing is on the device.
    std::shared_ptr<std::function<void(const std::shared_ptr<const ScenarioAssetDataSO>&)>> firstDownload_;
    // Opens the player's own scenario when its download ends while another stands in.
    std::shared_ptr<std::function<void(const std::shared_ptr<const ScenarioAssetDataSO>&)>> ownArrived_;
    std::shared_ptr<InternetCheckHandle> networkWait_;  // the no-connection popup's, while the start waits
};

}  // namespace game
