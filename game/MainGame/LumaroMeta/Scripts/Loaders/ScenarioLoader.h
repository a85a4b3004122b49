#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"

namespace game {

/// Loads one scenario into the story world and shows or hides it. Two live
/// on the story manager's object, the player's and the visit loader; each
/// holds at most one scenario. So far it keeps the scenario's number and
/// state and reports a load on the next frame; the scenario's parts are not
/// read yet.
class ScenarioLoader final : public engine::Behaviour {
public:
    static constexpr int UNLOADED_IDX = -1;
    using Completion = std::function<void(ScenarioLoader&)>;

    bool isActive = false;
    bool loadDialogue = false;
    int presentIndex = UNLOADED_IDX;
    engine::Weak<Character> loadedCharacter;
    engine::Weak<Room> loadedRoom;
    std::shared_ptr<const CommonScenarioDataSO> commonScenarioDataSO;
    Completion onScenarioLoadComplete;

    int LoadedScenarioIndex() const { return presentIndex; }
    bool IsScenarioActive() const { return isActive; }
    Character* LoadedCharacter() const { return loadedCharacter.Get(); }
    Room* LoadedRoom() const { return loadedRoom.Get(); }
    /// The board area the loaded scenario opens; 0 when none or nothing is loaded.
    int UnlockAreaIndex() const { return commonScenarioDataSO ? commonScenarioDataSO->UnlockAreaIndex() : 0; }

    /// Loads scenario n (1-based), first unloading another one; the scenario
    /// already loaded answers at once.
    void LoadScenario(int scenarioIndex, bool withDialogue, Completion onComplete);
    bool IsRequestedScenarioAlreadyLoaded(int scenarioIndex) const;
    bool IsAnyOtherScenarioPresentlyLoaded() const { return presentIndex != UNLOADED_IDX; }
    void ActivateScenario() { isActive = true; }
    void DeActivateScenario() { isActive = false; }
    void UnloadScenario();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioLoader>(*this);
    }

private:
    engine::Routine FinishLoad();
};

}  // namespace game
