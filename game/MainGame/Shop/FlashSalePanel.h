#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/StackShopItem.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChangeShopCard;

/// The flash sale's section of the shop: its countdown, its stock cards with
/// their change buttons, and the refresh of the whole section for an ad
/// (while the flash-sale ads last) or for the next refresh's price.
class FlashSalePanel final : public engine::Behaviour {
public:
    engine::Weak<engine::Button> gemRefreshButton;
    engine::Weak<engine::Button> adRefreshButton;
    engine::Weak<engine::Text> _refreshAmount;
    engine::Weak<engine::Image> _refreshRewardImage;
    engine::Weak<RemainingTimerClock> remainingTimer;
    std::vector<engine::Weak<StackShopItem>> stackShopItems;
    std::vector<engine::Weak<ChangeShopCard>> changeShopCards_;  // one per card; set by the builder

    void Init(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records,
              StackShopItem::StockFunc stock);
    void StartTimer(engine::DateTime endTime, std::function<void()> endAction);
    void ResetView(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records);
    /// Only the ad button while a flash-sale ad is left, else only the price button.
    void SetRefreshButtons();
    /// Each card in list order moves to a random place among its siblings.
    void ShuffleCards();

    void OnGemsRefreshButtonClick();
    void OnAdRefreshButtonClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FlashSalePanel>(*this);
    }

private:
    static void OnPurchaseEvent(const DealInfo& deal, const LocalDealPlayerData& record);
};

}  // namespace game
