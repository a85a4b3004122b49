/*
 * Passes the order level's record to PlayerGameDataManager and then has MainDataManager save;
 * reading asks the same manager under the same id.
 */
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"

#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

void CloudLevelDataSaveStrategy::SaveData(const LevelPlayerData& value) {
    if (PlayerGameDataManager* data = PlayerGameDataManager::Instance())
        data->SetLevelData(id.stringId, value, isSyncWithCloud);
    if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
}

// None when the manager is not there, so callers must handle an absent record.
std::optional<LevelPlayerData> CloudLevelDataSaveStrategy::GetData() const {
    PlayerGameDataManager* data = PlayerGameDataManager::Instance();
    return data == nullptr ? std::nullopt : data->GetLevelData(id.stringId);
}

}  // namespace game
