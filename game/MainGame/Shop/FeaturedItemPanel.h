#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"
#include "game/MainGame/Shop/DealSO.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The featured item's section of the shop: the deal's reward, the set's
/// line, "n% Sale", a countdown and the featured buttons with the price
/// before the discount struck out. Filled by FeaturedItemHandler.
class FeaturedItemPanel final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> rewardAmountText_;  // "x" + what one purchase gives, over the picture
    engine::Weak<engine::Text> _infoText;
    engine::Weak<engine::Text> _saleText;
    engine::Weak<RemainingTimerClock> remainingTimer;
    std::vector<engine::Weak<BasePurchaseButton>> purchaseButtons;
    DealInfo dealInfo;
    LocalDealPlayerData dealPlayerData;
    DealSO dealSo;
    std::function<int(const std::string&)> reduceStock;

    void Init(const DealInfo& deal, const LocalDealPlayerData& record, const DealSO& set,
              std::function<int(const std::string&)> stock);
    void SetView(const DealInfo& deal, const LocalDealPlayerData& record, const DealSO& set);
    void OnInfoButtonClick();
    void OnPurchased();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FeaturedItemPanel>(*this);
    }

private:
    void SetInteraction(int left);
};

}  // namespace game
