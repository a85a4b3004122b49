/*
 * Shows the daily deals on a row of stock cards, matching deals, records and cards by position.
 * Init sizes the row and hooks up each card's callbacks; ResetView later puts new deals on the
 * same cards. Purchases come back through OnPurchaseEvent, which only reports them to analytics,
 * while stock is changed by the function handed to Init.
 */
#include "game/MainGame/Shop/DailyDealPanel.h"

#include "game/MainGame/Analytics/DealAnalyticsHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"

namespace game {

void DailyDealPanel::Init(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records,
                          StackShopItem::StockFunc stock) {
    // Runs before the loop so that there is a card for each deal. It can't add cards when the list
    // is empty or its first card is gone, which is why the loop is bounded by both sizes.
    MatchCards(stackShopItems, deals.size());
    for (size_t i = 0; i < deals.size() && i < stackShopItems.size(); ++i) {
        StackShopItem* card = stackShopItems[i].Get();
        if (card == nullptr) continue;
        // A deal without a record is shown with its full stock.
        card->SetView(deals[i],
                      i < records.size() ? records[i] : LocalDealPlayerData{deals[i].dealId, deals[i].stock});
        card->SetPurchaseSuccessEvent(&DailyDealPanel::OnPurchaseEvent);
        card->SetReduceStockFunc(stock);
    }
}

void DailyDealPanel::StartTimer(engine::DateTime endTime, std::function<void()> endAction) {
    if (RemainingTimerClock* clock = _remainingTimerClock.Get())
        clock->StartTimer(endTime, std::move(endAction));
}

// Does not add or switch off cards and does not set callbacks, so Init must have run. It stops at
// the shortest of the three lists: with 4 deals, 4 cards and 3 records, the fourth card keeps its
// old view.
void DailyDealPanel::ResetView(const std::vector<DealInfo>& deals,
                               const std::vector<LocalDealPlayerData>& records) {
    for (size_t i = 0; i < deals.size() && i < stackShopItems.size() && i < records.size(); ++i)
        if (StackShopItem* card = stackShopItems[i].Get()) card->SetView(deals[i], records[i]);
}

StackShopItem* DailyDealPanel::GetPackOfType(PurchaseType kind) const {
    for (const engine::Weak<StackShopItem>& weak : stackShopItems)
        if (StackShopItem* card = weak.Get();
            card != nullptr && card->gameObject().activeSelf() && card->IsPackOfType(kind))
            return card;
    return nullptr;
}

// Static, so the cards can hold it without keeping a pointer to the panel.
void DailyDealPanel::OnPurchaseEvent(const DealInfo& deal, const LocalDealPlayerData& record) {
    const int level = DataManager::ExperienceLevel();
    const std::string& item = deal.rewardData.Id();
    if (deal.purchaseDataSO == nullptr) return;
    switch (deal.purchaseDataSO->PurchaseType()) {
        case PurchaseType::Free:
            DealAnalyticsHandler::DailyDealFree(item, level);
            break;
        case PurchaseType::Ad:
            DealAnalyticsHandler::DailyDealAdAttempt(item, level);
            DealAnalyticsHandler::DailyDealAdSuccess(item, level);
            break;
        case PurchaseType::Currency: {
            const auto* cost = dynamic_cast<const CurrencyPurchaseDataSO*>(deal.purchaseDataSO.get());
            if (cost == nullptr) break;
            // Only these two currencies are reported; a price in another one sends nothing.
            if (cost->currencyData.Id() == "Gem")
                DealAnalyticsHandler::DailyDealGem(item, level, cost->currencyData.quantity,
                                                   record.availableStock);
            else if (cost->currencyData.Id() == "Coin")
                DealAnalyticsHandler::DailyDealCoin(item, level, cost->currencyData.quantity,
                                                    record.availableStock);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
