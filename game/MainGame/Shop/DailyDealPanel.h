#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/StackShopItem.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The daily deals' section of the shop: a countdown to the next rotation
/// and one stock card per deal set. Filled by DailyDealsHandler.
class DailyDealPanel final : public engine::Behaviour {
public:
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    std::vector<engine::Weak<StackShopItem>> stackShopItems;

    void Init(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records,
              StackShopItem::StockFunc stock);
    void StartTimer(engine::DateTime endTime, std::function<void()> endAction);
    void ResetView(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records);
    /// The first card whose deal is paid in that way, or none.
    StackShopItem* GetPackOfType(PurchaseType kind) const;

    /// Makes cards and entries match: extra cards off, missing ones copied
    /// from the first card under the same parent. Shared by the shop's panels.
    template <class Card>
    static void MatchCards(std::vector<engine::Weak<Card>>& cards, size_t count);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyDealPanel>(*this);
    }

private:
    static void OnPurchaseEvent(const DealInfo& deal, const LocalDealPlayerData& record);
};

template <class Card>
void DailyDealPanel::MatchCards(std::vector<engine::Weak<Card>>& cards, size_t count) {
    if (cards.empty() || cards.front().Get() == nullptr) return;
    while (cards.size() < count) {
        Card& first = *cards.front().Get();
        engine::GameObject& copy = engine::Instantiate(first.gameObject(), first.gameObject().parent());
        cards.emplace_back(copy.template GetComponent<Card>());
    }
    for (size_t i = 0; i < cards.size(); ++i)
        if (Card* card = cards[i].Get()) card->gameObject().SetActive(i < count);
}

}  // namespace game
