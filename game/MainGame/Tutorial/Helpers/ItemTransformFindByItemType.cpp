/*
 * Searches the registry's list of items of one kind for the first that stands on a cell, and fires
 * that cell's object through onAssignTransform. Both operations run the same search and differ
 * only in whether the item's id must match as well. Each search fires the event exactly once, with
 * an empty reference when nothing fits, so listeners hear of a miss too.
 */
#include "game/MainGame/Tutorial/Helpers/ItemTransformFindByItemType.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

void ItemTransformFindByItemType::AssignTargetTransform() {
    Find(true);
}
void ItemTransformFindByItemType::AssignTargetTransformByJustType() {
    Find(false);
}

void ItemTransformFindByItemType::Find(bool byId) {
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* list = items == nullptr ? nullptr : items->GetItems(itemType);
    if (list == nullptr) {
        onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
        return;
    }
    for (const engine::Weak<BaseItem>& weak : *list) {
        BaseItem* item = weak.Get();
        if (item == nullptr || item->MyCell() == nullptr) continue;  // stored items stand on no cell
        if (byId && item->ItemId() != itemId) continue;
        // The event carries the cell's object, not the item's own, and the return keeps later
        // matches from firing it again.
        onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&item->MyCell()->gameObject()));
        return;
    }
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
}

void ItemTransformFindByItemType::ReadFields(const TutorialFields& fields) {
    // The kind is read as a plain number, with the present value as the fallback, and a negative
    // one is refused before the cast.
    int type = fields.Get("itemType", static_cast<int>(itemType));
    if (type < 0) fields.Fail("itemType", "is not an item kind");
    itemType = static_cast<game::ItemType>(type);
    itemId = fields.Get("itemId", itemId);
}

TutorialOperations ItemTransformFindByItemType::Operations() {
    return {
        {"AssignTargetTransform",
         {TutorialValueKind::None, [this](const TutorialValue&) { AssignTargetTransform(); }}},
        {"AssignTargetTransformByJustType",
         {TutorialValueKind::None, [this](const TutorialValue&) { AssignTargetTransformByJustType(); }}},
    };
}

TutorialEvent* ItemTransformFindByItemType::EventNamed(std::string_view name) {
    return name == "onAssignTransform" ? &onAssignTransform : nullptr;
}

}  // namespace game
