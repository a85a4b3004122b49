#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/CharacterLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/CommonLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/DialogueAssetLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/RoomLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

namespace game {

/// Loads one scenario into the story world and shows or hides it, through
/// its companions on the same object: the character and the room load side
/// by side, then the common data. Two live on the story manager's object,
/// the player's and the visit loader; each holds at most one scenario. A part
/// that cannot be read is never used: the scenario is left out (once logged,
/// once told) until the content changes, and the load goes on with the one
/// below it that reads, ultimately the shipped scenario 1; with none, it
/// completes empty and the game goes on without a story.
class ScenarioLoader final : public engine::Behaviour {
public:
    static constexpr int UNLOADED_IDX = -1;
    using Completion = std::function<void(ScenarioLoader&)>;

    engine::Weak<game::CharacterLoader> characterLoader;  // on this object when not set
    engine::Weak<game::RoomLoader> roomLoader;
    engine::Weak<DialogueAssetLoader> dialogueAssetLoader;  // added to this object when not set
    engine::Weak<CommonLoader> commonStuffLoader;
    engine::Weak<game::TaskHandler> taskHandler;  // on this object; made there on first use
    bool roomLoadComplete = false;
    bool characterLoadComplete = false;
    bool dialogueLoadComplete = false;
    bool commonStuffLoadComplete = false;
    bool isActive = false;
    bool loadDialogue = false;
    int presentIndex = UNLOADED_IDX;
    std::shared_ptr<const ScenarioEntitySO> loadedCharacterScenarioEntity;
    std::shared_ptr<const ScenarioEntitySO> loadedRoomScenarioEntity;
    engine::Weak<Character> loadedCharacter;
    engine::Weak<Room> loadedRoom;
    std::shared_ptr<const DialogueAsset> loadedDialogue;
    std::shared_ptr<const CommonScenarioDataSO> commonScenarioDataSO;
    Completion onScenarioLoadComplete;

    int LoadedScenarioIndex() const { return presentIndex; }
    bool IsScenarioActive() const { return isActive; }
    Character* LoadedCharacter() const { return loadedCharacter.Get(); }
    Room* LoadedRoom() const { return loadedRoom.Get(); }
    game::TaskHandler* TaskHandler();
    /// The board area the loaded scenario opens; 0 when none or nothing is loaded.
    int UnlockAreaIndex() const { return commonScenarioDataSO ? commonScenarioDataSO->UnlockAreaIndex() : 0; }

    /// Loads scenario n (1-based), first unloading another one; the scenario
    /// already loaded answers at once.
    void LoadScenario(int scenarioIndex, bool withDialogue, Completion onComplete);
    bool IsRequestedScenarioAlreadyLoaded(int scenarioIndex) const;
    bool IsAnyOtherScenarioPresentlyLoaded() const { return presentIndex != UNLOADED_IDX; }
    /// Whether the story save marks the loaded scenario as finished; false with nothing loaded.
    bool IsPresentScenarioCompleted() const;
    /// Runs onLoaded once the character, the room and the dialogue are in (at once when they are).
    void WaitForLoadCompletion(std::function<void()> onLoaded);
    /// Shows the loaded character and room and the scenario's edit buttons; the character
    /// speaks as "ScenarioCharacter" from now on.
    void ActivateScenario();
    /// Hides them; they stay loaded.
    void DeActivateScenario();
    void UnloadScenario();
    void ToggleCharacterDisplay(bool show);
    void ToggleRoomDisplay(bool show);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioLoader>(*this);
    }

private:
    LumaroEnvironmentHandler::Listener environmentListener_;  // places the entities on every switch

    game::CharacterLoader* Characters();
    game::RoomLoader* Rooms();
    CommonLoader* Commons();
    DialogueAssetLoader* Dialogues();
    void BindScenarioCharacter();
    /// The name the catalog gives the character of that scenario; empty when it has none.
    static std::string CatalogCharacterName(int scenario);
    static const TasksDataSO* TasksOf(const std::shared_ptr<const ScenarioEntitySO>& entity);
    engine::Routine LoadParts();
    bool EntitiesLoaded() const { return characterLoadComplete && roomLoadComplete && dialogueLoadComplete; }
    engine::Routine WaitForEntities(std::function<void()> onLoaded);
    void LeaveOutUnreadable();
    static void TellUnreadable(int scenario);
};

}  // namespace game
