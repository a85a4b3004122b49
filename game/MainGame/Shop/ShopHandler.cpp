/*
 * Starts the shop's deal handlers, starts them again when a new shop view appears, and passes a
 * deal paid by an ad to the handler that holds it. The view is held weakly, so once it is
 * destroyed the reference reads null and the per-frame check looks for a successor.
 */
#include "game/MainGame/Shop/ShopHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void ShopHandler::Awake() {
    Manager<ShopHandler>::Awake();
    OnLoadingDone();
}

void ShopHandler::Start() {
    if (!IsRegisteredInstance()) return;
    InitHandlers();
}

void ShopHandler::Update() {
    if (!IsRegisteredInstance() || boundView_.Get() != nullptr) return;
    if (GameplayUIManager::Instance() == nullptr) return;
    if (GameplayUIManager::TryGetView<ShopView>() != nullptr) InitHandlers();
}

void ShopHandler::InitHandlers() {
    // With no view yet the binding stays empty, so Update keeps looking and runs this whole pass
    // again later.
    boundView_ =
        GameplayUIManager::Instance() != nullptr ? GameplayUIManager::TryGetView<ShopView>() : nullptr;
    for (const engine::Weak<BaseDealsDataHandler>& weak : shopDealHandlers)
        if (BaseDealsDataHandler* handler = weak.Get()) handler->Init();
    // Registered last, so a purchase kept from an earlier run meets handlers whose Init has
    // already run.
    AdManager::RegisterPendingEffect(kDealStockFeature, &ShopHandler::TakeAdPaidStock);
}

void ShopHandler::OnDestroy() {
    if (IsRegisteredInstance()) AdManager::DeregisterPendingEffect(kDealStockFeature);
    Manager<ShopHandler>::OnDestroy();
}

void ShopHandler::TakeAdPaidStock(const std::string& dealId) {
    // The card's reward went to the wallet with the ad's kept wallet part; here only the stock.
    if (ShopHandler* shop = Instance()) {
        for (const engine::Weak<BaseDealsDataHandler>& weak : shop->shopDealHandlers) {
            BaseDealsDataHandler* handler = weak.Get();
            // The first handler to accept the id ends the search.
            if (handler == nullptr || !handler->TakeStockOf(dealId)) continue;
            handler->Init();  // its panel shows the stock as it now is
            return;
        }
    }
    engine::Log::Warning("ShopHandler: the deal " + dealId + " paid by an ad is no longer on show");
}

}  // namespace game
