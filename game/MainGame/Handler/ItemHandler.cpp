/*
 * Keeps weak handles to items in one list per kind and answers questions over them. The lists own
 * nothing: an item can vanish while its entry remains, so readers check each handle, and dead
 * entries are cleared when some item is removed. The bubble generator is made in Awake and used
 * unchecked, so Awake must run before any bubble call.
 */
#include "game/MainGame/Handler/ItemHandler.h"

#include <algorithm>

#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void ItemHandler::Awake() {
    Manager<ItemHandler>::Awake();
    bubbleGenerator = std::make_unique<BubbleGenerator>();
}

void ItemHandler::AddItem(BaseItem* baseItem) {
    if (baseItem == nullptr) return;
    // Filed under the kind the item reports now. Adding an item twice keeps two entries.
    itemsLookup[baseItem->ItemType()].emplace_back(baseItem);
}

void ItemHandler::RemoveItem(const BaseItem* baseItem) {
    if (baseItem == nullptr) return;
    // Searches every list, so the item is found whatever kind it was filed under, and duplicate
    // entries go together.
    for (auto& [type, list] : itemsLookup) {
        // Also drops entries whose item is gone, so the lists never fill with dead handles.
        std::erase_if(list, [&](const engine::Weak<BaseItem>& entry) {
            return entry.Is(baseItem) || entry.Get() == nullptr;
        });
    }
}

const ItemHandler::ItemList* ItemHandler::GetItems(ItemType itemType) const {
    auto found = itemsLookup.find(itemType);
    // Null means the kind was never registered; once its items are gone the list is empty instead.
    return found == itemsLookup.end() ? nullptr : &found->second;
}

std::vector<BaseItem*> ItemHandler::GetItems() const {
    std::vector<BaseItem*> all;
    for (const auto& [type, list] : itemsLookup) {
        for (const engine::Weak<BaseItem>& entry : list) {
            if (BaseItem* item = entry.Get()) all.push_back(item);
        }
    }
    return all;
}

bool ItemHandler::CheckIsItemMaxLevelOnGrid(const BaseItem& item) const {
    const BaseItemDataSO* definition = item.GetBaseItemDataSO();
    if (definition == nullptr) return false;
    std::vector<BaseItem*> candidates = GetItems();
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) {
        for (BaseItem* stored : storage->StorageBoardItems())
            candidates.push_back(stored);
    }
    for (BaseItem* other : candidates) {
        if (other == &item || other->CategoryId() != item.CategoryId()) continue;
        if (other->ItemType() == ItemType::Wrapped || other->ItemType() == ItemType::Box) continue;
        const BaseItemDataSO* otherDefinition = other->GetBaseItemDataSO();
        if (otherDefinition == nullptr) continue;
        // In a chain that ends at level 5, a level 3 item needs another of level 4 or more, and a
        // second level 3 is not enough. A level 5 item has nothing above it, so another level 5
        // counts.
        if (definition->IsMaxLevel() ? otherDefinition->level == definition->level
                                     : otherDefinition->level > definition->level)
            return true;
    }
    return false;
}

void ItemHandler::TryGenerateBubble(const BaseItemDataSO& itemDataSO, Cell* cell) {
    // The level must be above the constant: an item exactly at it makes no bubble.
    if (itemDataSO.itemType != ItemType::Simple ||
        itemDataSO.level <= BubbleGenerator::LEVEL_REQUIRED_FOR_BUBBLE)
        return;
    bubbleGenerator->TryGenerateBubble(itemDataSO.ItemId(), cell);
}

void ItemHandler::RemoveItemsFromGrid(ItemType itemType) {
    auto found = itemsLookup.find(itemType);
    if (found == itemsLookup.end()) return;
    ItemList items = found->second;  // DestroyItem edits the registry's list
    for (const engine::Weak<BaseItem>& entry : items) {
        BaseItem* item = entry.Get();
        if (item == nullptr) continue;
        item->ResetCell();
        item->DestroyItem();
    }
    // Saved once after the loop, even if every entry was dead; a kind never registered returned
    // earlier without saving.
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->SaveBoardData();
}

}  // namespace game
