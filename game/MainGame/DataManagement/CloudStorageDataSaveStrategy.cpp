/*
 * Stores and fetches the storage record through PlayerGameDataManager, keyed by id.stringId, with
 * no copy held here.
 */
#include "game/MainGame/DataManagement/CloudStorageDataSaveStrategy.h"

#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

void CloudStorageDataSaveStrategy::SaveData(const StoragePlayerData& value) {
    // Without this manager the record is dropped silently, though the save below still runs if
    // MainDataManager exists.
    if (PlayerGameDataManager* data = PlayerGameDataManager::Instance())
        data->SetStorageData(id.stringId, value, isSyncWithCloud);
    if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
}

std::optional<StoragePlayerData> CloudStorageDataSaveStrategy::GetData() const {
    PlayerGameDataManager* data = PlayerGameDataManager::Instance();
    return data == nullptr ? std::nullopt : data->GetStorageData(id.stringId);
}

}  // namespace game
