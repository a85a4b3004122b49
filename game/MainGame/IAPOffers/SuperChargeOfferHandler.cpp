/*
 * Decides whether the energy offer may appear, opens one of two popups for it and records
 * purchases. IsSuperChargeOfferAvailable uses up the day's showing, ActiveOffer opens the popup
 * that the saved isPurchased flag selects, and the purchase flow comes back to MarkPurchased
 * through the callback registered in Awake. They share playerData, which EnsureLoaded reads on
 * first need, so a call before Start still sees the saved record.
 */
#include "game/MainGame/IAPOffers/SuperChargeOfferHandler.h"

#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/RemoteConfig/SuperChargeOfferConfig.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void SuperChargeOfferHandler::Awake() {
    Manager<SuperChargeOfferHandler>::Awake();
    if (!IsRegisteredInstance()) return;
    PurchaseFlow::RegisterFeature(kFeature, [](const PurchaseIntent&) {
        if (SuperChargeOfferHandler* offer = SuperChargeOfferHandler::Instance()) offer->MarkPurchased();
    });
    OnLoadingDone();
}

void SuperChargeOfferHandler::OnDestroy() {
    // A duplicate that never became the registered instance must not remove the callback the real
    // one registered.
    if (IsRegisteredInstance()) PurchaseFlow::DeregisterFeature(kFeature);
    Manager<SuperChargeOfferHandler>::OnDestroy();
}

void SuperChargeOfferHandler::Start() {
    if (!IsRegisteredInstance()) return;
    RemoteConfigServiceManager* remote = RemoteConfigServiceManager::Instance();
    // Without a remote configuration configData keeps the values it already has.
    if (SuperChargeOfferConfig* config =
            remote != nullptr ? remote->GetConfig<SuperChargeOfferConfig>() : nullptr)
        configData = config->configData;
    EnsureLoaded();
}

void SuperChargeOfferHandler::EnsureLoaded() {
    // Loading a second time would overwrite changes made in memory since the first, so the flag
    // lets it happen once. A player with no saved record starts from a default one.
    if (loaded_) return;
    loaded_ = true;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        playerData = saves->GetSuperChargeOfferPlayerData().value_or(SuperChargeOfferPlayerData{});
}

void SuperChargeOfferHandler::Save() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveSuperChargeOfferPlayerData(playerData);
}

bool SuperChargeOfferHandler::IsSuperChargeOfferAvailable() {
    // Tested before the record is touched, so a refusal for configuration or level does not use up
    // the day.
    if (!configData.isEnable || DataManager::ExperienceLevel() < configData.unlockLevel) return false;
    EnsureLoaded();
    const engine::DateTime today = CustomTime::Now().Date();
    // Compares dates, not elapsed time: a showing at 23:50 still allows another at 00:05. A true
    // answer changes the record, so ask only when the popup is about to open.
    if (playerData.isOfferShownToday.Date() == today) return false;
    playerData.isOfferShownToday = today;
    Save();
    return true;
}

void SuperChargeOfferHandler::FindPopups() {
    GameplayUIManager* views = GameplayUIManager::Instance();
    if (views == nullptr) return;
    // Both packs use the same popup class, so a lookup by type could not tell them apart and the
    // ids decide. Entries whose view is gone give null and are skipped.
    for (const engine::Weak<BaseView>& entry : views->views) {
        SuperChargeOfferPopup* popup = dynamic_cast<SuperChargeOfferPopup*>(entry.Get());
        if (popup == nullptr) continue;
        if (popup->id == _superChargeOfferId) superChargeOfferPopup = popup;
        if (popup->id == _ultraChargeOfferId) ultraChargeOfferPopup = popup;
    }
}

void SuperChargeOfferHandler::ActiveOffer() {
    EnsureLoaded();
    if (superChargeOfferPopup.Get() == nullptr || ultraChargeOfferPopup.Get() == nullptr) FindPopups();
    // This one flag picks the popup, the store item and the energy amount together, so the three
    // cannot come from different packs.
    const bool ultra = playerData.isPurchased;
    SuperChargeOfferPopup* popup = ultra ? ultraChargeOfferPopup.Get() : superChargeOfferPopup.Get();
    const std::shared_ptr<const IAPPurchaseDataSO>& item =
        ultra ? ultraChargePurchaseDataSO : superChargePurchaseDataSO;
    if (popup == nullptr || item == nullptr) return;
    const int energy = ultra ? configData.ultraChargeEnergyCount : configData.energyCount;
    PurchaseOrder order{item->itemName, {RewardData(CurrencyConstants::ENERGY, energy)}, kFeature, "", true};
    // The popup gets the same energy figure as the order's reward, so the label matches the order.
    // Its action is empty because the feature callback records the purchase.
    popup->ShowPopup(energy, order, {});
}

void SuperChargeOfferHandler::MarkPurchased() {
    EnsureLoaded();
    // Both packs' orders carry kFeature, so this runs for either one; buying the ultra pack leaves
    // the flag true.
    playerData.isPurchased = true;
    playerData.offerShownDate = engine::DateTime::MinValue().ToString();
    Save();
}

}  // namespace game
