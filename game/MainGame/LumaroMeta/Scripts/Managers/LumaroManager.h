#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class Character;
class EntitySaveDataFilter;
class LumaroPlayerDataHandler;
class RevealHandler;
class Room;
class ScenarioCatalogHandler;
class ScenarioCommandFactory;
class ScenarioDownloader;
class ScenarioEntityCommandFactory;
class ScenarioLoader;

/// The story side's singleton: it owns the story's parts (catalog,
/// downloader, the player's and the visit loader, the save repair, the save,
/// the two command factories, the reveal) and is the one door through which
/// a scenario is loaded, shown or hidden. Lives on the persistent scene's
/// "LumaroManager" object for the whole game; its parts are components wired
/// by whoever builds that object.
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
    std::vector<Action> onScenarioLoadActionList;  // run as every load begins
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
    ScenarioLoader* VisitScenarioLoader() const { return visitScenarioLoader.Get(); }
    bool IsOtherScenarioInVisit() const;
    /// The board area that the player's scenario opens when finished; 0 for none.
    int UnlockAreaIndex() const;
    int PresentlyLoadedIndex() const { return presentlyLoadedIndex; }
    /// The story world root the rooms and characters are placed under: the
    /// environment handler's object; none before the game scene is built.
    engine::Transform* MetaEntityParent() const;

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

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LumaroManager>(*this);
    }
};

}  // namespace game
