#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The storage's events: a visit, a bought slot, a purchase attempt.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class StorageSystemAnalyticsHandler final : public Manager<StorageSystemAnalyticsHandler> {
public:
    static void StorageVisit(int levelNo);
    /// slotNumber: the slot count before the purchase plus one
    static void StoragePurchaseSuccess(int levelNo, int slotNumber);
    /// second service only
    static void StoragePurchase_Attempt(const std::string& currencyName, int levelNo,
                                        int beforePurchaseSlotCount);
};

}  // namespace game
