/*
 * Passes a board map to PlayerGameDataManager under this component's id and reads it back from
 * there; it keeps no copy itself.
 */
#include "game/MainGame/DataManagement/CloudBoardDataSaveStrategy.h"

#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

void CloudBoardDataSaveStrategy::SaveData(const PlayerGameDataManager::BoardMap& value) {
    if (PlayerGameDataManager* data = PlayerGameDataManager::Instance())
        data->SetBoardData(id.stringId, value, isSyncWithCloud);
    // Comes after the map is handed over, so that this save already includes it.
    if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
}

std::optional<PlayerGameDataManager::BoardMap> CloudBoardDataSaveStrategy::GetData() const {
    PlayerGameDataManager* data = PlayerGameDataManager::Instance();
    return data == nullptr ? std::nullopt : data->GetBoardData(id.stringId);
}

}  // namespace game
