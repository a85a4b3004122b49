#include "game/MainGame/Shop/FeaturedItemPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/FeaturedCurrencyPurchaseButton.h"
#include "game/MainGame/Shop/FeaturedIAPPurchaseButton.h"
#include "game/MainGame/Shop/ShopView.h"

namespace game {

void FeaturedItemPanel::Init(const DealInfo& deal, const LocalDealPlayerData& record, const DealSO& set,
                             std::function<int(const std::string&)> stock) {
    reduceStock = std::move(stock);
    SetView(deal, record, set);
}

void FeaturedItemPanel::SetView(const DealInfo& deal, const LocalDealPlayerData& record, const DealSO& set) {
    dealInfo = deal;
    dealPlayerData = record;
    dealSo = set;
    if (engine::Text* info = _infoText.Get()) info->SetText(set.info);
    if (engine::Text* sale = _saleText.Get()) sale->SetText(std::to_string(set.discountPercent) + "% Sale");
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(ShopView::ItemSprite(deal.rewardData.Id()));
    if (engine::Text* amount = rewardAmountText_.Get())
        amount->SetText("x" + std::to_string(deal.rewardData.quantity));
    const PurchaseType kind =
        deal.purchaseDataSO != nullptr ? deal.purchaseDataSO->PurchaseType() : PurchaseType::None;
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons) {
        BasePurchaseButton* button = weak.Get();
        if (button == nullptr) continue;
        button->HideButton();
        if (button->PurchaseType() != kind) continue;
        if (auto* featured = dynamic_cast<FeaturedCurrencyPurchaseButton*>(button))
            featured->discountPercent = set.discountPercent;
        if (auto* featured = dynamic_cast<FeaturedIAPPurchaseButton*>(button))
            featured->discountPercent = set.discountPercent;
        button->SetDealInfo(deal, record);
        button->ShowButton([self = engine::Weak<FeaturedItemPanel>(this)] {
            if (FeaturedItemPanel* panel = self.Get()) panel->OnPurchased();
        });
    }
    SetInteraction(record.availableStock);
}

void FeaturedItemPanel::SetInteraction(int left) {
    const PurchaseType kind =
        dealInfo.purchaseDataSO != nullptr ? dealInfo.purchaseDataSO->PurchaseType() : PurchaseType::None;
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons)
        if (BasePurchaseButton* button = weak.Get())
            button->SetInteraction(left > 0 && button->PurchaseType() == kind);
}

void FeaturedItemPanel::OnPurchased() {
    const int left = reduceStock ? reduceStock(dealInfo.dealId) : dealPlayerData.availableStock - 1;
    dealPlayerData.availableStock = left;
    SetInteraction(left);
    engine::Image* image = _rewardImage.Get();
    ShopView::PlayRewardPurchasedAnimation(
        dealInfo.rewardData, image != nullptr ? image->transform().position() : transform().position());
    // A store purchase is credited by the purchase flow when the store delivers it.
    if (dealInfo.purchaseDataSO != nullptr && dealInfo.purchaseDataSO->PurchaseType() == PurchaseType::IAP)
        return;
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(dealInfo.rewardData, true);
}

void FeaturedItemPanel::OnInfoButtonClick() {
    if (InfoPopupHandler* info = InfoPopupHandler::Instance())
        info->ShowItemInfoView(dealInfo.rewardData.Id(), false);
}

}  // namespace game
