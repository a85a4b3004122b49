/*
 * Searches the board for two items of the same id, trying type pairs in a fixed order, and plays a
 * nudge between them. The search leaves its result in _itemTransformList, which ApplyIndicator
 * reads later; the entries are weak, so both are resolved again before the nudge starts.
 */
#include "game/MainGame/ItemMergeIndicator/TwoMergableItemFinder.h"

#include "game/MainGame/FX/TwoItemMergeIndicatAnimation.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

bool TwoMergableItemFinder::IsMergeableItemAvailable() {
    static constexpr ItemType kOrder[][2] = {
        {ItemType::Source, ItemType::Wrapped},          {ItemType::Simple, ItemType::Wrapped},
        {ItemType::Source, ItemType::Source},           {ItemType::Simple, ItemType::Simple},
        {ItemType::Collectable, ItemType::Collectable},
    };
    // Each call starts with an empty list, and the first pair that fills it ends the search. A
    // size of 1 means a candidate without a partner, which is why the test is for exactly 2.
    for (const auto& pair : kOrder) {
        GetTwoMergeableItems(pair[0], pair[1]);
        if (_itemTransformList.size() == 2) return true;
    }
    return false;
}

void TwoMergableItemFinder::GetTwoMergeableItems(ItemType partnerType, ItemType candidateType) {
    _itemTransformList.clear();
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* candidates = items == nullptr ? nullptr : items->GetItems(candidateType);
    if (candidates == nullptr) return;
    std::vector<BaseItem*> all = items->GetItems();
    for (const engine::Weak<BaseItem>& entry : *candidates) {
        BaseItem* candidate = entry.Get();
        if (candidate == nullptr || !candidate->gameObject().activeInHierarchy()) continue;
        // The candidate's list and its definition can differ in type: for {Source, Wrapped}, the
        // candidate comes from the Wrapped list but its definition must say Source. Items at their
        // maximum level are passed over.
        const BaseItemDataSO* definition = candidate->GetBaseItemDataSO();
        if (definition == nullptr || definition->itemType != partnerType || definition->IsMaxLevel())
            continue;
        // Overwrites a previous candidate that found no partner, so the list never holds two
        // unrelated items.
        _itemTransformList = {engine::Weak<BaseItem>(candidate)};
        for (BaseItem* other : all) {
            if (other == candidate || other->ItemType() != partnerType ||
                other->ItemId() != candidate->ItemId())
                continue;
            _itemTransformList.emplace_back(other);
            return;
        }
    }
}

void TwoMergableItemFinder::ApplyIndicator() {
    if (_itemTransformList.size() < 2) return;
    BaseItem* first = _itemTransformList[0].Get();
    BaseItem* second = _itemTransformList[1].Get();
    TwoItemMergeIndicatAnimation* nudge = _twoItemMergeIndicatAnimation.Get();
    if (first == nullptr || second == nullptr || nudge == nullptr) return;
    nudge->PlayIndication(first->transform(), second->transform());
}

void TwoMergableItemFinder::StopIndicator() {
    if (TwoItemMergeIndicatAnimation* nudge = _twoItemMergeIndicatAnimation.Get()) nudge->StopIndication();
}

}  // namespace game
