/*
 * Draws one package card and carries a press on its buy button through to the purchase. The press
 * asks the section whether stock is left, then asks the wallet to take the cost; once the wallet
 * reports it paid, the section delivers the package and lowers the stock. The two buttons are
 * swapped as a pair, so one shows while the other is hidden.
 */
#include "game/MainGame/Shop/PackageItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PackagePurchaseHandler.h"
#include "game/MainGame/Shop/PackageView.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

// A null package is kept as null, and ShowStock and OnPurchaseClicked then leave stock and wallet
// alone.
void PackageItemView::Init(std::shared_ptr<const PackageItemDataSO> package) {
    _packageItemDataSO = std::move(package);
    if (_packageItemDataSO == nullptr) return;
    _itemId = _packageItemDataSO->itemId;
    if (engine::Image* image = _itemImage.Get()) image->SetSprite(ShopView::ItemSprite(_itemId.stringId));
    if (engine::Image* image = _rewardCurrencyImage.Get())
        image->SetSprite(ShopView::ItemSprite(_packageItemDataSO->cost.Id()));
    if (engine::Text* text = _costText.Get())
        text->SetText(std::to_string(_packageItemDataSO->cost.quantity));
}

void PackageItemView::ShowStock(int purchaseCount) {
    // A stock of 0 in the definition means no daily limit, so such a card is not sold out even at
    // a count of 0. With a stock of 3, the swap comes when the count has gone 3, 2, 1, 0.
    if (_packageItemDataSO == nullptr || purchaseCount != 0 || _packageItemDataSO->stock == 0) return;
    if (engine::GameObject* buy = _purchaseButton.Get()) buy->SetActive(false);
    if (engine::GameObject* soldOut = _outOfStockButton.Get()) soldOut->SetActive(true);
}

void PackageItemView::ShowPurchaseButton() {
    if (engine::GameObject* buy = _purchaseButton.Get()) buy->SetActive(true);
    if (engine::GameObject* soldOut = _outOfStockButton.Get()) soldOut->SetActive(false);
}

void PackageItemView::OnPurchaseClicked() {
    PackageView* section = view_.Get();
    if (section != nullptr && _packageItemDataSO != nullptr &&
        section->CanPurchasePackage(*_packageItemDataSO))
        if (DataManager* wallet = DataManager::Instance()) {
            const RewardData cost = _packageItemDataSO->cost;
            // The result arrives through a callback, so the card is held weakly and looked up
            // again; an unpaid result changes nothing.
            wallet->SubtractRewardValue(cost.Id(), cost.quantity, true,
                                        [weak = engine::Weak<PackageItemView>(this)](bool paid) {
                                            PackageItemView* self = weak.Get();
                                            if (self == nullptr || !paid) return;
                                            if (PackageView* owner = self->view_.Get())
                                                owner->OnPackageSuccessfullyPurchased(*self);
                                        });
        }
    // Outside the checks above, so a refused press still clicks.
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void PackageItemView::OnInfoClicked() {
    if (InfoPopupHandler* info = InfoPopupHandler::Instance())
        info->ShowItemInfoView(_itemId.stringId, false);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
