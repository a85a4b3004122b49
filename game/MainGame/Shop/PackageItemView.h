#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PackageView;

/// One board package of the shop's package section: its picture, its cost,
/// an info button, and the buy button that gives way to the out-of-stock
/// button at the day's limit.
class PackageItemView final : public engine::Behaviour {
public:
    ComponentId _itemId;
    engine::Weak<engine::Image> _itemImage;
    engine::Weak<engine::Image> _rewardCurrencyImage;
    engine::Weak<engine::Text> _costText;
    engine::Weak<engine::GameObject> _purchaseButton;
    engine::Weak<engine::GameObject> _outOfStockButton;
    std::shared_ptr<const PackageItemDataSO> _packageItemDataSO;
    engine::Weak<PackageView> view_;  // the section it belongs to; set by the builder

    void Init(std::shared_ptr<const PackageItemDataSO> package);
    /// At the day's limit of a limited package: the out-of-stock button instead.
    void ShowStock(int purchaseCount);
    void ShowPurchaseButton();
    void OnPurchaseClicked();
    void OnInfoClicked();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PackageItemView>(*this);
    }
};

}  // namespace game
