/*
 * Turns each storage action into one report and keeps no state: the visit and the purchase go out
 * as events with named parameters, the attempt as a joined design text alone.
 */
#include "game/MainGame/Analytics/StorageSystemAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void StorageSystemAnalyticsHandler::StorageVisit(int levelNo) {
    AnalyticsEvent("Storage_Visit").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

void StorageSystemAnalyticsHandler::StoragePurchaseSuccess(int levelNo, int slotNumber) {
    // The joined text puts the level before the slot: level 7 and slot 5 are joined as "7", "5",
    // though the parameters are added the other way round.
    AnalyticsEvent("Storage_Purchase_Success")
        .Add(CommonAnalyticsConstants::STORAGE_SLOT_COUNT, slotNumber)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send(AnalyticsEvent::Join("Storage_Purchase_Success",
                                   {std::to_string(levelNo), std::to_string(slotNumber)}));
}

void StorageSystemAnalyticsHandler::StoragePurchase_Attempt(const std::string& currencyName, int levelNo,
                                                            int beforePurchaseSlotCount) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join(
        "StoragePurchase_Attempt",
        {currencyName, std::to_string(levelNo), std::to_string(beforePurchaseSlotCount)}));
}

}  // namespace game
