#include "game/MainGame/Shop/FlashSalePanel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Analytics/DealAnalyticsHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ChangeShopCard.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"
#include "game/MainGame/Shop/DailyDealPanel.h"
#include "game/MainGame/Shop/FlashSaleHandler.h"
#include "game/MainGame/Shop/PurchaseAdFlow.h"
#include "game/MainGame/Shop/ShopHandler.h"
#include "game/MainGame/Shop/ShopView.h"

namespace game {

namespace {

FlashSaleHandler* Handler() {
    ShopHandler* shop = ShopHandler::Instance();
    return shop != nullptr ? shop->GetDealData<FlashSaleHandler>() : nullptr;
}

}  // namespace

void FlashSalePanel::Init(const std::vector<DealInfo>& deals, const std::vector<LocalDealPlayerData>& records,
                          StackShopItem::StockFunc stock) {
    DailyDealPanel::MatchCards(stackShopItems, deals.size());
    for (size_t i = 0; i < deals.size() && i < stackShopItems.size(); ++i) {
        StackShopItem* card = stackShopItems[i].Get();
        if (card == nullptr) continue;
        card->SetView(deals[i],
                      i < records.size() ? records[i] : LocalDealPlayerData{deals[i].dealId, deals[i].stock});
        card->SetPurchaseSuccessEvent(&FlashSalePanel::OnPurchaseEvent);
        card->SetReduceStockFunc(stock);
    }
    for (const engine::Weak<ChangeShopCard>& change : changeShopCards_)
        if (ChangeShopCard* button = change.Get()) button->Register();
    SetRefreshButtons();
}

void FlashSalePanel::StartTimer(engine::DateTime endTime, std::function<void()> endAction) {
    if (RemainingTimerClock* clock = remainingTimer.Get()) clock->StartTimer(endTime, std::move(endAction));
}

void FlashSalePanel::ResetView(const std::vector<DealInfo>& deals,
                               const std::vector<LocalDealPlayerData>& records) {
    // Cards carry their deal, so a shuffled list still redraws each card with its own set's deal.
    for (size_t i = 0; i < deals.size() && i < stackShopItems.size() && i < records.size(); ++i)
        if (StackShopItem* card = stackShopItems[i].Get()) card->SetView(deals[i], records[i]);
}

void FlashSalePanel::SetRefreshButtons() {
    AdController* ads = AdController::Instance();
    const bool adOffered = ads != nullptr && ads->IsActive && ads->IsAdAvailable(AdLocation::FlashSale);
    engine::Button* gems = gemRefreshButton.Get();
    engine::Button* ad = adRefreshButton.Get();
    if (ad != nullptr) {
        ad->gameObject().SetActive(adOffered);
        ad->interactable = true;
    }
    if (gems != nullptr) gems->gameObject().SetActive(!adOffered);
    if (adOffered) return;
    FlashSaleHandler* handler = Handler();
    const RewardData price = handler != nullptr ? handler->GetCurrentRefreshReward() : RewardData{};
    if (engine::Image* image = _refreshRewardImage.Get()) image->SetSprite(ShopView::ItemSprite(price.Id()));
    if (engine::Text* amount = _refreshAmount.Get()) amount->SetText(std::to_string(price.quantity));
}

void FlashSalePanel::ShuffleCards() {
    // The cards stand at fixed places: moving a card swaps its place with the one it lands on.
    const int count = static_cast<int>(stackShopItems.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count);
        StackShopItem* a = stackShopItems[static_cast<size_t>(i)].Get();
        StackShopItem* b = stackShopItems[static_cast<size_t>(j)].Get();
        engine::RectTransform* ra = a != nullptr ? a->GetComponent<engine::RectTransform>() : nullptr;
        engine::RectTransform* rb = b != nullptr ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (ra == nullptr || rb == nullptr) continue;
        const engine::Vector2 place = ra->anchoredPosition();
        ra->SetAnchoredPosition(rb->anchoredPosition());
        rb->SetAnchoredPosition(place);
    }
}

void FlashSalePanel::OnGemsRefreshButtonClick() {
    FlashSaleHandler* handler = Handler();
    DataManager* wallet = DataManager::Instance();
    if (handler == nullptr || wallet == nullptr) return;
    if (engine::Button* button = gemRefreshButton.Get()) button->interactable = false;
    const RewardData price = handler->GetCurrentRefreshReward();
    if (price.Id() == "Gem")
        CurrencyAnalyticsHandler::GemSpent("FlashSellRefresh", DataManager::ExperienceLevel());
    wallet->SubtractRewardValue(
        price.Id(), price.quantity, true, [weak = engine::Weak<FlashSalePanel>(this)](bool paid) {
            FlashSalePanel* self = weak.Get();
            if (self == nullptr) return;
            if (engine::Button* button = self->gemRefreshButton.Get()) button->interactable = true;
            if (!paid) return;
            if (FlashSaleHandler* flash = Handler()) flash->OnRefreshPaid();
            DealAnalyticsHandler::FlashSaleResetGemSuccess(DataManager::ExperienceLevel());
        });
}

void FlashSalePanel::OnAdRefreshButtonClick() {
    if (engine::Button* button = adRefreshButton.Get()) button->interactable = false;
    DealAnalyticsHandler::FlashSaleResetAdAttempted(DataManager::ExperienceLevel());
    engine::Weak<FlashSalePanel> weak(this);
    PurchaseAdFlow::Run(
        *this, RewardAdPlaceType::FLASH_SELL_REFRESH, {},
        [] {
            if (FlashSaleHandler* flash = Handler()) flash->OnAdRefreshWatched();
        },
        [weak] {
            if (FlashSalePanel* self = weak.Get())
                if (engine::Button* button = self->adRefreshButton.Get()) button->interactable = true;
        },
        PurchaseAdFlow::Kept{{}, {FlashSaleHandler::kAdRefreshFeature, {}, {}}});
}

void FlashSalePanel::OnPurchaseEvent(const DealInfo& deal, const LocalDealPlayerData& record) {
    const auto* cost = dynamic_cast<const CurrencyPurchaseDataSO*>(deal.purchaseDataSO.get());
    if (cost == nullptr) return;
    const int level = DataManager::ExperienceLevel();
    if (cost->currencyData.Id() == "Gem")
        DealAnalyticsHandler::FlashSaleGem(deal.rewardData.Id(), level, cost->currencyData.quantity,
                                           record.availableStock);
    else if (cost->currencyData.Id() == "Coin")
        DealAnalyticsHandler::FlashSaleCoin(deal.rewardData.Id(), level, cost->currencyData.quantity,
                                            record.availableStock);
}

}  // namespace game
