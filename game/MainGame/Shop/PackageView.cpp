/*
 * Fills the package cards and completes their purchases, with the stock records held by
 * PackagePurchaseHandler. Init pairs cards with packages by position. On a press the card calls
 * CanPurchasePackage before taking the cost, and OnPackageSuccessfullyPurchased after it is paid.
 */
#include "game/MainGame/Shop/PackageView.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PackagePurchaseHandler.h"
#include "game/MainGame/Shop/ShopView.h"

namespace game {

void PackageView::Init() {
    PackagePurchaseHandler* handler = PackagePurchaseHandler::Instance();
    if (handler == nullptr) return;
    _packageCategoryDataSO = handler->GetPackageCategoryDataSO();
    const auto& packages = _packageCategoryDataSO.packageItemDatas;
    for (size_t i = 0; i < _packageItemViews.size(); ++i) {
        PackageItemView* entry = _packageItemViews[i].Get();
        if (entry == nullptr) continue;
        // With six cards and four packages, cards 4 and 5 are hidden; packages beyond the last
        // card get none.
        entry->gameObject().SetActive(i < packages.size());
        if (i >= packages.size()) continue;
        entry->Init(packages[i]);
        // Must come before ShowStock, which can only switch to the out-of-stock button and not
        // back.
        entry->ShowPurchaseButton();
        if (const PackagePurchasePlayerData* record =
                handler->GetPlayerDataAccordingToItem(packages[i]->ItemId()))
            entry->ShowStock(record->purchaseCount);
    }
}

bool PackageView::CanPurchasePackage(const PackageItemDataSO& package) const {
    PackagePurchaseHandler* handler = PackagePurchaseHandler::Instance();
    const PackagePurchasePlayerData* record =
        handler != nullptr ? handler->GetPlayerDataAccordingToItem(package.ItemId()) : nullptr;
    // An unlimited package passes whatever its count says, even with no record.
    if ((record != nullptr && record->purchaseCount > 0) || package.stock == 0) return true;
    engine::Log::Info("<color=red> Stock not avialable.</color>");
    return false;
}

void PackageView::OnPackageSuccessfullyPurchased(PackageItemView& entry) {
    PackagePurchaseHandler* handler = PackagePurchaseHandler::Instance();
    if (handler == nullptr || entry._packageItemDataSO == nullptr) return;
    const std::string& id = entry._packageItemDataSO->ItemId();
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(id, 1, false);
    PackagePurchasePlayerData* record = handler->GetPlayerDataAccordingToItem(id);
    if (record != nullptr) {
        // For an unlimited package this runs below 0, which is harmless because its stock of 0 is
        // what gets tested.
        record->purchaseCount -= 1;
        entry.ShowStock(record->purchaseCount);
    }
    // Without this write, the next start on the same day would load the count from before the
    // purchase.
    handler->SaveData();
    engine::Image* image = entry._itemImage.Get();
    ShopView::PlayRewardPurchasedAnimation(
        RewardData(id, 1), image != nullptr ? image->transform().position() : entry.transform().position());
}

// Does not look at the counts, so it suits the moment after ResetData has refilled them.
void PackageView::ResetPurchaseButtons() {
    for (const engine::Weak<PackageItemView>& weak : _packageItemViews)
        if (PackageItemView* entry = weak.Get()) entry->ShowPurchaseButton();
}

}  // namespace game
