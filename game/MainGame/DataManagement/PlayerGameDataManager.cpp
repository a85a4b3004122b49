/*
 * Holds board, storage and level records per strategy id in two maps, one synced and one
 * device-only, and turns each map into JSON text and back. Setters change one entry, mark that
 * part dirty with the coordinator and ask it to save. Getters search the synced map first and fall
 * back to the device-only one. Loading goes through Parse, which sets unreadable pieces aside
 * under their own key and keeps the rest.
 */
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"

#include <charconv>

#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

namespace {

using engine::json::Value;

// A missing or null member is simply none; only one that fails to convert is kept aside, under
// "<key>.<member>", so its siblings still load.
template <class T>
std::optional<T> ReadMember(const Value& entry, const char* member, const std::string& key) {
    auto found = entry.find(member);
    if (found == entry.end() || found->is_null()) return std::nullopt;
    try {
        return engine::json::FromValue<T>(*found);
    } catch (const std::exception& error) {
        DamagedSave::Keep(key + "." + member, engine::json::Dump(*found), error.what());
        return std::nullopt;
    }
}

// The whole text must be one int: "12" gives 12, while "12a" stops at the "a" before the end and
// gives none, as do an empty text and a number too large for int.
std::optional<int> CellId(const std::string& text) {
    int cell = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), cell);
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return cell;
}

// Cell by cell: a key that is no cell id, or an item that is no text, is kept
// aside and the rest of the board stays.
std::optional<PlayerGameDataManager::BoardMap> ReadBoard(const Value& entry, const std::string& key) {
    auto found = entry.find("BoardData");
    if (found == entry.end() || found->is_null()) return std::nullopt;
    std::string boardKey = key + ".BoardData";
    if (!found->is_object()) {
        DamagedSave::Keep(boardKey, engine::json::Dump(*found), "is not an object");
        return std::nullopt;
    }
    PlayerGameDataManager::BoardMap board;
    for (const auto& [cellText, item] : found->items()) {
        std::optional<int> cell = CellId(cellText);
        if (cell && item.is_string()) {
            // Two texts for the same number, such as "7" and "07", share a cell, and the one
            // visited last wins.
            board[*cell] = item.get<std::string>();
        } else {
            DamagedSave::Keep(boardKey + "." + cellText, engine::json::Dump(item),
                              cell ? "is not a text" : "is not a cell id");
        }
    }
    return board;
}

}  // namespace

// Builds a fresh map and returns it only when finished, so a throw here leaves the caller's
// current map as it was.
PlayerGameDataManager::GameDataMap PlayerGameDataManager::Parse(std::string_view text, bool synced) const {
    Value root = engine::json::Parse(text);
    if (!root.is_object()) throw engine::json::JsonError("", "is not an object");
    GameDataMap map;
    for (const auto& [strategyId, entry] : root.items()) {
        std::string key = DamagedSave::PartKey(GetId(), synced, strategyId);
        if (!entry.is_object()) {
            // A null entry is dropped silently, since it holds nothing worth keeping aside.
            if (!entry.is_null()) DamagedSave::Keep(key, engine::json::Dump(entry), "is not an object");
            continue;
        }
        GameData data;
        data.storageData = ReadMember<StoragePlayerData>(entry, "storageData", key);
        data.BoardData = ReadBoard(entry, key);
        data.levelData = ReadMember<LevelPlayerData>(entry, "levelData", key);
        map[strategyId] = std::move(data);
    }
    return map;
}

// Creates an empty entry on first use, so a setter can fill one member and leave the other two
// absent. The reference points into the map chosen by canSync and stays valid while that entry
// exists.
GameData& PlayerGameDataManager::EntryOf(std::string_view strategyId, bool canSync) {
    GameDataMap& map = canSync ? _syncGameData : _nonSyncGameData;
    auto found = map.find(strategyId);
    if (found == map.end()) found = map.emplace(std::string(strategyId), GameData{}).first;
    return found->second;
}

// The change is in memory before the part is marked dirty, and marked before the save is asked
// for. Without a coordinator it stays in memory only.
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

// The read callback decides what counts as present: when it answers none for a synced entry, the
// search moves on to the device-only map.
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

// A synced storage with CurrentSlotCount 0 does not hide a device-only one that has slots.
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

// Unlike GetData, which writes an empty map as "{}", an empty map here gives an empty text.
std::string PlayerGameDataManager::GetNotSyncData() {
    return _nonSyncGameData.empty() ? std::string() : engine::json::Write(_nonSyncGameData);
}

}  // namespace game
