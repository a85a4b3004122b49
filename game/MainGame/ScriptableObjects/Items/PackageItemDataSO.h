#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/IntRange.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// One possible content of a package: the item, how many copies a package
/// holds at least and at most, and its weight in the random fill.
struct PackageItemInfo {
    ComponentId itemId;
    IntRange dropRange;   // min..max copies; 0 <= min <= max
    int probability = 0;  // weight, >= 0
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackageItemInfo, itemId, dropRange, probability)

/// The definition of a package: the list of items it is filled with when it
/// is made, handed out one wrapped item per tap. Read from the special
/// items' content file; shared, read-only, by every package made of it.
class PackageItemDataSO final : public BaseItemDataSO {
public:
    int numberOfItem = 0;  // not read by the board
    RewardData cost;       // the package shop's price
    int stock = 0;         // the package shop's stock
    int totalDrops = 0;    // length of the list drawn at creation
    std::vector<PackageItemInfo> itemInfos;
    std::string description;  // not read: the shown text is built by Description
    std::string assetName;    // the content file it came from, for error messages

    std::string Description() const override;
    std::optional<std::vector<std::string>> SpawnItemList() const override;
    /// A weighted random index over the entries' weights.
    int SelectedIndex() const;
    /// A fresh content list: every entry's minimum, then weighted draws up to
    /// totalDrops among the entries still under their cap, then shuffled.
    /// When no entry can take another copy before totalDrops is reached the
    /// list stops short and the content error is logged.
    std::vector<std::string> GetItemIdList() const;
};

}  // namespace game
