/*
 * Joins the remote list of windows, the scene's offers and the saved purchase counts. Awake
 * registers the delivery callback, Start attaches the entries, and CheckForStartOffer then lets
 * the offers decide. Saved records are loaded on first use, because a delivery may be counted
 * before Start has run. Counting does not depend on the remote switch, so a delivery is handled
 * even while the offers are off.
 */
#include "game/MainGame/IAPOffers/IAPOffersHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/RemoteConfig/IAPOfferConfig.h"
#include "game/MainGame/Shop/PurchaseFlow.h"

namespace game {

void IAPOffersHandler::Awake() {
    Manager<IAPOffersHandler>::Awake();
    if (!IsRegisteredInstance()) return;
    // Registered before the purchase flow's start-up pass, which may count for an offer.
    PurchaseFlow::RegisterFeature(kFeature, [](const PurchaseIntent& intent) {
        if (IAPOffersHandler* offers = IAPOffersHandler::Instance()) {
            auto [offerId, window] = ParseKey(intent.key);
            offers->CountPurchase(offerId, window);
        }
    });
    OnLoadingDone();
}

void IAPOffersHandler::OnDestroy() {
    // Only the registered instance removes the feature, so destroying a duplicate leaves the live
    // handler's registration in place.
    if (IsRegisteredInstance()) PurchaseFlow::DeregisterFeature(kFeature);
    Manager<IAPOffersHandler>::OnDestroy();
}

void IAPOffersHandler::EnsureLoaded() {
    // Loading happens once; reading again would overwrite counts changed in memory since. A
    // missing record becomes an empty list.
    if (loaded_) return;
    loaded_ = true;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        _allIAPOfferPlayerData = saves->GetAllIAPOfferPlayerData().value_or(AllIAPOfferPlayerData{});
}

void IAPOffersHandler::Start() {
    if (!IsRegisteredInstance()) return;
    RemoteConfigServiceManager* remote = RemoteConfigServiceManager::Instance();
    IAPOfferConfig* config = remote != nullptr ? remote->GetConfig<IAPOfferConfig>() : nullptr;
    if (config == nullptr || !config->configData.isEnable) return;
    enabled_ = true;
    EnsureLoaded();
    for (const IAPOfferConfigData& entry : config->configData.iapOffersData) {
        IAPOffer* offer = GetIAPOffer(entry.offerId);
        if (offer == nullptr) continue;  // no such offer in this build
        // Called for its side effect: it appends a record for an offer seen for the first time,
        // which the save below then includes.
        if (offer->SetConfigData(entry)) GetIAPOfferPlayerData(entry.offerId);
    }
    SavePlayerData();
}

void IAPOffersHandler::CheckForStartOffer() {
    engine::Log::Info("IAPOffersHandler.CheckForStartOffer()");
    if (!enabled_) return;
    for (const engine::Weak<IAPOffer>& weak : _offers)
        if (IAPOffer* offer = weak.Get()) offer->CheckForStartOffer();
}

void IAPOffersHandler::SavePlayerData() {
    EnsureLoaded();
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveAllIAPOfferPlayerData(_allIAPOfferPlayerData);
}

IAPOffer* IAPOffersHandler::GetIAPOffer(std::string_view offerId) const {
    for (const engine::Weak<IAPOffer>& weak : _offers)
        if (IAPOffer* offer = weak.Get(); offer != nullptr && offer->OfferId() == offerId) return offer;
    return nullptr;
}

IAPOfferPlayerData& IAPOffersHandler::GetIAPOfferPlayerData(const std::string& offerId) {
    EnsureLoaded();
    for (IAPOfferPlayerData& entry : _allIAPOfferPlayerData.iapOffersPlayerData)
        if (entry.offerId == offerId) return entry;
    // Appending may move the whole list in memory, which ends references handed out earlier.
    _allIAPOfferPlayerData.iapOffersPlayerData.push_back({offerId, 0, ""});
    return _allIAPOfferPlayerData.iapOffersPlayerData.back();
}

void IAPOffersHandler::CountPurchase(const std::string& offerId, const std::string& window) {
    IAPOfferPlayerData& entry = GetIAPOfferPlayerData(offerId);
    // With "2025-03-20" saved, a purchase keyed "2025-03-10" is ignored, so it cannot use up the
    // new window's limit. An empty saved start accepts whichever window the key names.
    if (!entry.startTime.empty() && entry.startTime != window) {
        engine::Log::Info("IAPOffersHandler: a purchase of " + offerId +
                          " from an earlier window is not counted");
        return;
    }
    entry.startTime = window;  // the purchase was made from the popup of that window
    ++entry.purchaseCount;
    SavePlayerData();
}

std::string IAPOffersHandler::PurchaseKey(const std::string& offerId, const std::string& window) {
    return offerId + "|" + window;
}

std::pair<std::string, std::string> IAPOffersHandler::ParseKey(const std::string& key) {
    // Splits at the first bar, so "Pack|2025-03-20" gives "Pack" and "2025-03-20". An offer id
    // must therefore contain no bar itself. A key without one becomes the id with an empty window.
    const std::size_t bar = key.find('|');
    if (bar == std::string::npos) return {key, ""};
    return {key.substr(0, bar), key.substr(bar + 1)};
}

}  // namespace game
