/*
 * Expands the authored entries into three lists of string ids: each id repeated by its quantity,
 * the distinct ids, and one id per entry with duplicates kept.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemData.h"

#include <algorithm>

namespace game {

std::vector<std::string> StaticSourceItemData::GetSpawnItem() const {
    std::vector<std::string> list;
    for (const ItemData& entry : itemDatas) {
        for (int i = 0; i < entry.quantity; ++i)
            list.push_back(entry.itemId.stringId);
    }
    return list;
}

std::vector<std::string> StaticSourceItemData::GetAllDropItemList() const {
    std::vector<std::string> ids;
    for (const ItemData& entry : itemDatas) {
        // Quantity is not consulted, so an entry of quantity 0 is still listed; entries A, B, A
        // give A, B.
        if (std::find(ids.begin(), ids.end(), entry.itemId.stringId) == ids.end())
            ids.push_back(entry.itemId.stringId);
    }
    return ids;
}

std::vector<std::string> StaticSourceItemData::GetSpawnItemsID() const {
    std::vector<std::string> ids;
    for (const ItemData& entry : itemDatas)
        ids.push_back(entry.itemId.stringId);
    return ids;
}

}  // namespace game
