/*
 * Fills a pack card from its data and pays out the pack once its button reports success. SetView
 * keeps a copy of the pack, draws the reward and shows the buttons whose kind matches the pack's
 * way of paying. Such a button later calls OnPurchased, which reads the kept copy for the rewards
 * to credit and fly, so SetView has to run first. The info button reads the same copy.
 */
#include "game/MainGame/Shop/SimpleShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/AdPurchaseButton.h"
#include "game/MainGame/Shop/IAPPurchaseButton.h"
#include "game/MainGame/Shop/ShopView.h"

namespace game {

void SimpleShopItem::SetView(const MultiRewardDataSO& pack) {
    _multiRewardDataSo = pack;
    if (pack.rewards.size() > 1) engine::Log::Error("Insufficient reward data in MultiRewardDataSO");
    for (size_t i = 0; i < pack.rewards.size(); ++i) {
        const RewardData& reward = pack.rewards[i];
        // A reward with no entry in infoData counts as having no info, so a short or empty list
        // hides the button.
        if (engine::GameObject* info = rewardInfo.Get())
            info->SetActive(i < pack.infoData.size() && pack.infoData[i]);
        if (engine::Text* text = rewardQuantityText.Get())
            text->SetText(ShopView::InlineSprite(reward.Id()) + " " + std::to_string(reward.quantity));
        // A sprite named by the pack wins over the one looked up from the reward's id.
        if (engine::Image* image = rewardImage.Get())
            image->SetSprite(
                ShopView::ItemSprite(pack.rewardSprite.empty() ? reward.Id() : pack.rewardSprite));
    }
    const PurchaseType kind =
        pack.purchaseDataSO != nullptr ? pack.purchaseDataSO->PurchaseType() : PurchaseType::None;
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons) {
        BasePurchaseButton* button = weak.Get();
        if (button == nullptr) continue;
        // Each button is hidden before its kind is tested, so a card filled a second time doesn't
        // keep the button of the previous pack.
        button->HideButton();
        if (button->PurchaseType() != kind) continue;
        // The data goes in before ShowButton, because a button may read its price from it while
        // showing.
        button->SetPurchaseData(pack.purchaseDataSO);
        if (auto* store = dynamic_cast<IAPPurchaseButton*>(button)) store->cardRewards = pack.rewards;
        // The second part stays empty because a fixed pack has no deal stock to take, unlike the
        // reward kept by StackAdPurchaseButton.
        if (auto* ad = dynamic_cast<AdPurchaseButton*>(button)) ad->kept = {pack.rewards, {}};
        // The weak reference lets a purchase that finishes after the card is destroyed end without
        // touching it.
        button->ShowButton([self = engine::Weak<SimpleShopItem>(this)] {
            if (SimpleShopItem* card = self.Get()) card->OnPurchased();
        });
    }
}

void SimpleShopItem::OnPurchased() {
    // Every reward is credited before any flight starts, so closing the shop
    // while the flights play loses nothing.
    const std::vector<RewardData> rewards = _multiRewardDataSo.rewards;
    // A store purchase is credited by the purchase flow when the store delivers it.
    const bool delivered = _multiRewardDataSo.purchaseDataSO != nullptr &&
                           _multiRewardDataSo.purchaseDataSO->PurchaseType() == PurchaseType::IAP;
    if (DataManager* wallet = DataManager::Instance(); wallet != nullptr && !delivered)
        for (const RewardData& reward : rewards)
            wallet->AddRewardValue(reward, false);
    engine::Image* image = rewardImage.Get();
    const engine::Vector3 from = image != nullptr ? image->transform().position() : transform().position();
    for (const RewardData& reward : rewards)
        ShopView::PlayRewardPurchasedAnimation(reward, from);
}

void SimpleShopItem::OnInfoButtonClick(int rewardPosition) {
    // Also covers a card that was never filled: its reward list is empty, so even the default
    // position 0 is refused.
    if (rewardPosition < 0 || rewardPosition >= static_cast<int>(_multiRewardDataSo.rewards.size())) return;
    if (InfoPopupHandler* info = InfoPopupHandler::Instance())
        info->ShowItemInfoView(_multiRewardDataSo.rewards[static_cast<size_t>(rewardPosition)].Id(), false);
}

}  // namespace game
