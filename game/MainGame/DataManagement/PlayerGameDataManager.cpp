#include "game/MainGame/DataManagement/PlayerGameDataManager.h"

#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

PlayerGameDataManager::GameDataMap PlayerGameDataManager::Parse(std::string_view text) {
    return engine::json::Read<GameDataMap>(text);
}

GameData& PlayerGameDataManager::EntryOf(std::string_view strategyId, bool canSync) {
    GameDataMap& map = canSync ? _syncGameData : _nonSyncGameData;
    auto found = map.find(strategyId);
    if (found == map.end()) found = map.emplace(std::string(strategyId), GameData{}).first;
    return found->second;
}

void PlayerGameDataManager::SetBoardData(std::string_view strategyId, const BoardMap& board, bool canSync) {
    EntryOf(strategyId, canSync).BoardData = board;
    if (MainDataManager* saves = MainDataManager::Instance()) saves->MarkDirty(*this, canSync);
    SaveData();
}

void PlayerGameDataManager::SetLevelData(std::string_view strategyId, const LevelPlayerData& level,
                                         bool canSync) {
    EntryOf(strategyId, canSync).levelData = level;
    if (MainDataManager* saves = MainDataManager::Instance()) saves->MarkDirty(*this, canSync);
    SaveData();
}

void PlayerGameDataManager::SetStorageData(std::string_view strategyId, const StoragePlayerData& storage,
                                           bool canSync) {
    EntryOf(strategyId, canSync).storageData = storage;
    if (MainDataManager* saves = MainDataManager::Instance()) saves->MarkDirty(*this, canSync);
    SaveData();
}

template <class T, class Read>
std::optional<T> PlayerGameDataManager::FirstOf(std::string_view strategyId, Read read) const {
    for (const GameDataMap* map : {&_syncGameData, &_nonSyncGameData}) {
        auto found = map->find(strategyId);
        if (found == map->end()) continue;
        if (std::optional<T> value = read(found->second)) return value;
    }
    return std::nullopt;
}

std::optional<PlayerGameDataManager::BoardMap> PlayerGameDataManager::GetBoardData(
    std::string_view strategyId) const {
    return FirstOf<BoardMap>(strategyId, [](const GameData& data) {
        return data.BoardData && !data.BoardData->empty() ? data.BoardData : std::nullopt;
    });
}

std::optional<LevelPlayerData> PlayerGameDataManager::GetLevelData(std::string_view strategyId) const {
    return FirstOf<LevelPlayerData>(strategyId, [](const GameData& data) { return data.levelData; });
}

std::optional<StoragePlayerData> PlayerGameDataManager::GetStorageData(std::string_view strategyId) const {
    return FirstOf<StoragePlayerData>(strategyId, [](const GameData& data) {
        return data.storageData && data.storageData->CurrentSlotCount != 0 ? data.storageData : std::nullopt;
    });
}

void PlayerGameDataManager::SaveData() {
    if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
}

std::string PlayerGameDataManager::GetData() {
    return engine::json::Write(_syncGameData);
}

std::string PlayerGameDataManager::GetNotSyncData() {
    return _nonSyncGameData.empty() ? std::string() : engine::json::Write(_nonSyncGameData);
}

}  // namespace game
