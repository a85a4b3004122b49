/*
 * Asks the shop's daily deals handler how long remains until the refresh and sends the authored
 * reminder with that delay in whole seconds.
 */
#include "game/MainGame/Systems/LocalNotifications/DailyDealNotification.h"

#include "game/MainGame/Shop/DailyDealsHandler.h"
#include "game/MainGame/Shop/ShopHandler.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

void DailyDealNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    ShopHandler* shop = ShopHandler::Instance();
    DailyDealsHandler* deals = shop != nullptr ? shop->GetDealData<DailyDealsHandler>() : nullptr;
    // A missing manager ends the call silently, while a missing shop or deals handler leaves a log
    // line.
    if (manager == nullptr) return;
    if (deals == nullptr) {
        LogNothingToAsk("the shop has no daily deals");
        return;
    }
    manager->SendNotification(_baseNotificationSO, WholeSeconds(deals->GetRemainingRefreshTime()));
}

}  // namespace game
