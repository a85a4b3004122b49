#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/ItemMergeIndicator/BaseItemFinder.h"

namespace game {

class BaseItem;
class ItemBlinkAnimation;

/// Finds a special item to use (a chest first, then a timed chest) and makes
/// it blink until stopped. On the hint manager's object, asked first.
class SingleItemFinder final : public BaseItemFinder {
public:
    engine::Weak<ItemBlinkAnimation> _itemBlinkAnimation;  // set by the builder

    bool IsMergeableItemAvailable() override;
    void ApplyIndicator() override;
    void StopIndicator() override;
    BaseItem* Found() const { return _itemTransform.Get(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SingleItemFinder>(*this);
    }

private:
    engine::Weak<BaseItem> _itemTransform;
};

}  // namespace game
