#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/ItemMergeIndicator/BaseItemFinder.h"

namespace game {

class BaseItem;
class TwoItemMergeIndicatAnimation;

/// Finds two items that merge (a wrapped source or item with its free twin
/// first, then two sources, two simple items, two collectables) and nudges
/// them toward each other until stopped. On the hint manager's object.
class TwoMergableItemFinder final : public BaseItemFinder {
public:
    engine::Weak<TwoItemMergeIndicatAnimation> _twoItemMergeIndicatAnimation;  // set by the builder

    bool IsMergeableItemAvailable() override;
    void ApplyIndicator() override;
    void StopIndicator() override;
    const std::vector<engine::Weak<BaseItem>>& Found() const { return _itemTransformList; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TwoMergableItemFinder>(*this);
    }

private:
    void GetTwoMergeableItems(ItemType partnerType, ItemType candidateType);

    std::vector<engine::Weak<BaseItem>> _itemTransformList;
};

}  // namespace game
