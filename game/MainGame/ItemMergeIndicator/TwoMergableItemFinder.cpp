#include "game/MainGame/ItemMergeIndicator/TwoMergableItemFinder.h"

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

bool TwoMergableItemFinder::IsMergeableItemAvailable() {
    static constexpr ItemType kOrder[][2] = {
        {ItemType::Source, ItemType::Wrapped},          {ItemType::Simple, ItemType::Wrapped},
        {ItemType::Source, ItemType::Source},           {ItemType::Simple, ItemType::Simple},
        {ItemType::Collectable, ItemType::Collectable},
    };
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
        const BaseItemDataSO* definition = candidate->GetBaseItemDataSO();
        if (definition == nullptr || definition->itemType != partnerType || definition->IsMaxLevel())
            continue;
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
    // The drawn stand-in of the nudge: both items lean a little toward each other.
    startPositions_.clear();
    if (_itemTransformList.size() < 2) return;
    BaseItem* first = _itemTransformList[0].Get();
    BaseItem* second = _itemTransformList[1].Get();
    if (first == nullptr || second == nullptr) return;
    engine::Vector3 a = first->transform().position(), b = second->transform().position();
    startPositions_ = {a, b};
    first->transform().SetPosition(a + (b - a) * 0.08f);
    second->transform().SetPosition(b + (a - b) * 0.08f);
}

void TwoMergableItemFinder::StopIndicator() {
    for (std::size_t i = 0; i < startPositions_.size() && i < _itemTransformList.size(); ++i) {
        if (BaseItem* item = _itemTransformList[i].Get()) item->transform().SetPosition(startPositions_[i]);
    }
    startPositions_.clear();
}

}  // namespace game
