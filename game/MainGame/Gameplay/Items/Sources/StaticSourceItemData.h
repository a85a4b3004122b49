#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// What a static (and an automatic) source gives per list and what it rests
/// for between lists. Part of the source's definition; a plain value.
struct StaticSourceItemData {
    /// One entry of the list: an item and how many of it.
    struct ItemData {
        ComponentId itemId;
        int quantity = 0;  // >= 0
    };

    int cooldownTime = 0;     // seconds of the rest after a list
    RewardData rechargeCost;  // the full price of skipping a rest
    std::vector<ItemData> itemDatas;

    /// The full list: every entry's id, quantity times, in entry order.
    std::vector<std::string> GetSpawnItem() const;
    /// The distinct ids, in order of first appearance.
    std::vector<std::string> GetAllDropItemList() const;
    /// Every entry's id once, in entry order.
    std::vector<std::string> GetSpawnItemsID() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaticSourceItemData::ItemData, itemId, quantity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaticSourceItemData, cooldownTime, rechargeCost, itemDatas)

}  // namespace game
