#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"

namespace game {

/// Reads the story save once and writes it whole after every change, through
/// the story slot of GlobalDataSavingManager ("CharacterSaveKey"). A new
/// player gets scenario 1 unlocked, saved at once. A stored text that does
/// not read as the record is never lost and never stops the story: it is
/// logged, kept aside ("CharacterSaveKey.damaged", DamagedSave), and the default record
/// replaces it; a record with missing or null parts is mended with a warning
/// per field and saved again. Sits on the story manager's object, which
/// reads the save as it starts; the handler reads it on its first frame when
/// no one has yet.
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

    /// Fills in what a parsed save lacks, warning once per field; true when anything was mended.
    static bool MendSaved(engine::json::Value& saved);

protected:
    void Awake() override;
    void Start() override;

private:
    void GenerateDefaultData();
    void KeepDamaged(const std::string& text, const std::string& reason);
    bool loaded_ = false;
};

}  // namespace game
