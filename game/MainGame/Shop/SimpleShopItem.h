#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"
#include "game/MainGame/Shop/MultiRewardDataSO.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A card of a fixed pack (gems, notes, the starter pack): its reward, the
/// button of its way of paying; no stock, it can be bought again at once.
/// On its card object, filled by its panel.
class SimpleShopItem final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> rewardQuantityText;
    engine::Weak<engine::GameObject> rewardInfo;  // the info button
    MultiRewardDataSO _multiRewardDataSo;
    std::vector<engine::Weak<BasePurchaseButton>> purchaseButtons;

    void SetView(const MultiRewardDataSO& pack);
    void OnInfoButtonClick(int rewardPosition = 0);
    /// Credits every reward of the pack at once, then plays their flights.
    void OnPurchased();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SimpleShopItem>(*this);
    }
};

}  // namespace game
