#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"

namespace game {

/// The saved record of a package: the ids it still hands out, the next one
/// first. Written into the board dictionary under the package's cell (or
/// kept by the storage) after every use.
struct PackageItemPlayerData : BaseItemPlayerData {
    std::vector<std::string> itemList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackageItemPlayerData, itemId, itemType, itemList)

}  // namespace game
