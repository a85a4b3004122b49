#pragma once

namespace game {

/// The storage events: a slot bought and a look into the storage.
/// Program-wide, no state; sent through the AnalyticsManager.
class StorageSystemAnalyticsHandler final {
public:
    /// "Storage_Purchase_Success" with "StorageSlotCount" and "Level_No", and
    /// the design event "Storage_Purchase_Success:{level}:{slot}".
    static void StoragePurchaseSuccess(int levelNo, int slotNumber);
    /// "Storage_Visit" with "Level_No", and the design event "Storage_Visit:{level}".
    static void StorageVisit(int levelNo);
};

}  // namespace game
