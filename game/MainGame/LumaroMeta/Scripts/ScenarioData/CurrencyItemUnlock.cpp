/*
 * Takes a story choice's price from the wallet singleton and writes that price as text for the
 * choice button. The wallet receives the callback along with the payment, so the answer comes from
 * there; only a missing wallet or price is answered here, with false.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CurrencyItemUnlock.h"

#include "engine/core/Log.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/SpriteConstants.h"

namespace game {

void CurrencyItemUnlock::TryUnlockItem(std::function<void(bool)> onTryUnlock) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || currencyPurchaseData == nullptr) {
        engine::Log::Error("CurrencyItemUnlock: no wallet or no price to pay");
        if (onTryUnlock) onTryUnlock(false);
        return;
    }
    const RewardData& price = currencyPurchaseData->currencyData;
    // The callback is moved into the wallet's call, so it must not be used after this line.
    wallet->SubtractRewardValue(price.Id(), price.quantity, true, std::move(onTryUnlock));
}

PurchaseType CurrencyItemUnlock::GetUnlockType() const {
    // Missing price data still reads as Currency, in step with TryUnlockItem, which then refuses
    // instead of giving the item away.
    return currencyPurchaseData == nullptr ? PurchaseType::Currency : currencyPurchaseData->PurchaseType();
}

std::string CurrencyItemUnlock::GetUnlockCost() const {
    if (currencyPurchaseData == nullptr) return "";
    const RewardData& price = currencyPurchaseData->currencyData;
    return SpriteConstants::GetSpriteTag(price.Id()) + std::to_string(price.quantity);
}

}  // namespace game
