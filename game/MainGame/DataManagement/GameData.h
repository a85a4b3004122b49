#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Systems/Orders/LevelPlayerData.h"
#include "game/MainGame/Systems/Storage/StoragePlayerData.h"

namespace game {

/// The board side's saved state under one save-strategy id: the storage, the
/// board (cell id to the JSON text of the item on it, "" for an empty cell)
/// and the order level. Each strategy fills only its own member; the others
/// stay null and are written as null. Held by PlayerGameDataManager.
struct GameData {
    std::optional<StoragePlayerData> storageData;
    std::optional<std::map<int, std::string>> BoardData;
    std::optional<LevelPlayerData> levelData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, storageData, BoardData, levelData)

}  // namespace game
