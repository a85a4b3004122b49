#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"

namespace game {

/// Reads the story save once and writes it whole after every change, through
/// the story slot of GlobalDataSavingManager ("CharacterSaveKey"). A new
/// player gets scenario 1 unlocked, saved at once. A stored text is read part
/// by part (StorySaveReader): a part that does not read is kept aside under
/// its own key ("CharacterSaveKey.<part>.damaged", DamagedSave) and only it
/// takes its default; a text that says nothing readable (empty, null, not a
/// record) is kept aside whole and the story starts anew. Either way the
/// mended record is saved at once and the player is told, once. Sits on the
/// story manager's object, which reads the save as it starts; the handler
/// reads it on its first frame when no one has yet.
class LumaroPlayerDataHandler final : public engine::Behaviour {
public:
    game::PlayerData playerData;  // the live record

    void LoadData();
    void Init() { LoadData(); }
    void SaveData();
    ScenarioSaveData& GetScenarioData(int scenarioNumber) {
        return playerData.GetScenarioSaveData(scenarioNumber);
    }
    const game::PlayerData& PlayerData() const { return playerData; }
    bool IsLoaded() const { return loaded_; }

    /// The handler of the running game, or null before it wakes and after it is gone.
    static LumaroPlayerDataHandler* Instance();

    static constexpr const char* kDamagedTitle = "Story save damaged";
    static constexpr const char* kDamagedMessage =
        "Some of the story's saved progress was damaged. Everything that could be read is kept, and the "
        "damaged part was set aside in the saved game.";

protected:
    void Awake() override;
    void Start() override;

private:
    void GenerateDefaultData();
    void ReadStored(const std::string& text);
    void KeepDamaged(const std::string& text, const std::string& reason);
    static void TellDamaged();
    bool loaded_ = false;
};

}  // namespace game
