/*
 * Searches the item handler's lists for an active item to use and holds it weakly until the blink
 * starts. ApplyIndicator relies on the latest search, so that has to come first; an item destroyed
 * in between leads to no blink.
 */
#include "game/MainGame/ItemMergeIndicator/SingleItemFinder.h"

#include "game/MainGame/FX/ItemBlinkAnimation.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {
namespace {

BaseItem* FirstActive(const ItemHandler& items, ItemType type) {
    const ItemHandler::ItemList* list = items.GetItems(type);
    if (list == nullptr) return nullptr;
    for (const engine::Weak<BaseItem>& entry : *list) {
        BaseItem* item = entry.Get();
        if (item != nullptr && item->gameObject().activeInHierarchy()) return item;
    }
    return nullptr;
}

}  // namespace

bool SingleItemFinder::IsMergeableItemAvailable() {
    // Clears the earlier find first, so a search that stops early leaves nothing to blink.
    _itemTransform.Reset();
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr) return false;
    BaseItem* found = FirstActive(*items, ItemType::Special);
    // TimerSpecial is searched only when no Special item is active; with one of each, the Special
    // one wins.
    if (found == nullptr) found = FirstActive(*items, ItemType::TimerSpecial);
    _itemTransform = found;
    return found != nullptr;
}

void SingleItemFinder::ApplyIndicator() {
    BaseItem* item = _itemTransform.Get();
    ItemBlinkAnimation* blink = _itemBlinkAnimation.Get();
    if (item != nullptr && blink != nullptr) blink->PlayItemBlinkAnimation(item->transform());
}

void SingleItemFinder::StopIndicator() {
    if (ItemBlinkAnimation* blink = _itemBlinkAnimation.Get()) blink->StopItemBlinkAnimation();
}

}  // namespace game
