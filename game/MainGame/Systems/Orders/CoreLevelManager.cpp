#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

#include <optional>

#include "engine/core/Log.h"

namespace game {

void CoreLevelManager::Awake() {
    Manager<CoreLevelManager>::Awake();
    if (!IsRegisteredInstance()) return;
    Initialize();
}

void CoreLevelManager::Initialize() {
    CloudLevelDataSaveStrategy* strategy = cloudLevelDataSaveStrategy.Get();
    std::optional<LevelPlayerData> saved = strategy == nullptr ? std::nullopt : strategy->GetData();
    levelRecordFromSave_ = saved.has_value();
    _levelPlayerData = saved ? *saved : NewRecord(1);
    SaveLevelPlayerData();
    SetCurrentLevelData();
}

void CoreLevelManager::SaveLevelPlayerData() {
    if (CloudLevelDataSaveStrategy* strategy = cloudLevelDataSaveStrategy.Get())
        strategy->SaveData(_levelPlayerData);
}

void CoreLevelManager::SetCurrentLevelData() {
    currentLevelNo_ = LevelNoOf(_levelPlayerData);
}

void CoreLevelManager::SetCurrentLevel(int levelNo) {
    _levelPlayerData = NewRecord(levelNo);
    SaveLevelPlayerData();
    // Without this the orders would keep coming from the old level while the
    // save already names the new one.
    SetCurrentLevelData();
}

int CoreLevelManager::LevelNoOf(const LevelPlayerData& record) {
    const engine::json::Value& fields = record.fields;
    if (fields.is_object()) {
        auto found = fields.find("levelNo");
        if (found != fields.end() && found->is_number_integer() && found->get<int>() >= 1)
            return found->get<int>();
    }
    engine::Log::Error("CoreLevelManager: saved order level has no valid levelNo; using 1");
    return 1;
}

LevelPlayerData CoreLevelManager::NewRecord(int levelNo) {
    LevelPlayerData record;
    record.fields = engine::json::Value::object();
    record.fields["levelNo"] = levelNo;
    record.fields["servedOrderIdList"] = engine::json::Value::array();
    record.fields["readyOrderIdList"] = engine::json::Value::array();
    return record;
}

}  // namespace game
