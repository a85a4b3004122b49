#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One entry of a chest's contents: an item id and how many of it.
/// Part of the special and timer-special definitions.
struct SpecialItemEntry {
    ComponentId itemId;
    int quantity = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialItemEntry, itemId, quantity)

/// One drop set of a special item: its entries in authored order.
struct SpecialItemData {
    std::vector<SpecialItemEntry> items;

    /// Each entry's id `quantity` times, entries in list order.
    static std::vector<std::string> Expand(const std::vector<SpecialItemEntry>& entries) {
        std::vector<std::string> ids;
        for (const SpecialItemEntry& entry : entries) {
            for (int i = 0; i < entry.quantity; ++i)
                ids.push_back(entry.itemId.stringId);
        }
        return ids;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialItemData, items)

}  // namespace game
