#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Managers/GameManager.h"

namespace game {
namespace {

using engine::json::Value;

void Warn(const std::string& field, const std::string& what) {
    engine::Log::Warning("Story save: field '" + field + "' " + what);
}

/// A member that must hold a value of the given kind; absent or null is mended to the fallback.
bool MendMember(Value& record, const std::string& path, const char* name, const Value& fallback) {
    auto found = record.find(name);
    if (found != record.end() && !found->is_null()) return false;
    Warn(path + name, found == record.end() ? "is missing; mended" : "is null; mended");
    record[name] = fallback;
    return true;
}

bool MendEntity(Value& scenario, const std::string& path, const char* name) {
    bool mended = MendMember(scenario, path, name, Value::object());
    Value& entity = scenario[name];
    if (!entity.is_object()) return mended;  // of another shape: the record does not read
    const std::string inner = path + name + ".";
    for (const char* list : {"playerTaskProgress", "itemSaveData", "itemUnlockData"})
        mended = MendMember(entity, inner, list, Value::array()) || mended;
    return MendMember(entity, inner, "associatedTasksIdHash", "") || mended;
}

}  // namespace

namespace {
engine::Weak<LumaroPlayerDataHandler>& Current() {
    static engine::Weak<LumaroPlayerDataHandler> current;
    return current;
}
}  // namespace

LumaroPlayerDataHandler* LumaroPlayerDataHandler::Instance() {
    return Current().Get();
}

void LumaroPlayerDataHandler::Awake() {
    Current() = this;
}

void LumaroPlayerDataHandler::Start() {
    if (!loaded_) LoadData();
}

void LumaroPlayerDataHandler::LoadData() {
    GlobalDataSavingManager* store = GlobalDataSavingManager::Instance();
    std::optional<std::string> text = store == nullptr ? std::nullopt : store->GetMetaPlayerData();
    engine::Log::Info("dataJson " + text.value_or(""));
    if (!text.has_value() || engine::json::IsNothing(*text)) {
        GenerateDefaultData();
    } else {
        try {
            Value saved = engine::json::Parse(*text);
            engine::json::detail::RequireObject(saved);
            const bool mended = MendSaved(saved);
            playerData = engine::json::FromValue<game::PlayerData>(saved);
            if (playerData.unlockedScenarioIndex < 1) {
                Warn("unlockedScenarioIndex", "is missing or below 1; mended to 1");
                playerData.UnlockScenario(1);
                SaveData();
            } else if (mended) {
                SaveData();
            }
        } catch (const std::exception& error) {
            KeepDamaged(*text, error.what());
        }
    }
    GameManager::PlayerName = playerData.playerName;
    loaded_ = true;
}

bool LumaroPlayerDataHandler::MendSaved(Value& saved) {
    bool mended = MendMember(saved, "", "scenariosData", Value::array());
    Value& scenarios = saved["scenariosData"];
    if (scenarios.is_array()) {
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            const std::string path = "scenariosData[" + std::to_string(i) + "].";
            if (scenarios[i].is_null()) {
                Warn(path.substr(0, path.size() - 1), "is null; mended");
                scenarios[i] = Value::object();
                mended = true;
            }
            if (!scenarios[i].is_object()) continue;
            mended = MendEntity(scenarios[i], path, "characterSaveData") || mended;
            mended = MendEntity(scenarios[i], path, "roomSaveData") || mended;
        }
    }
    return MendMember(saved, "", "playerName", "player") || mended;
}

void LumaroPlayerDataHandler::SaveData() {
    GlobalDataSavingManager* store = GlobalDataSavingManager::Instance();
    if (store == nullptr) {
        engine::Log::Warning("Story save: no save manager; the story's progress is kept in memory only");
        return;
    }
    store->SaveMetaPlayerData(engine::json::Write(playerData));
}

void LumaroPlayerDataHandler::GenerateDefaultData() {
    playerData = game::PlayerData();
    playerData.UnlockScenario(1);
    SaveData();
}

void LumaroPlayerDataHandler::KeepDamaged(const std::string& text, const std::string& reason) {
    DamagedSave::Keep(PrefsKeys::Meta_Player_Data, text, "the story save does not read: " + reason);
    engine::Log::Error("Story save: starting from a new story");
    GenerateDefaultData();
}

}  // namespace game
