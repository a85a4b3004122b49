#include "game/MainGame/Analytics/StorageSystemAnalyticsHandler.h"

#include <string>

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void StorageSystemAnalyticsHandler::StoragePurchaseSuccess(int levelNo, int slotNumber) {
    const std::string level = std::to_string(levelNo);
    const std::string slot = std::to_string(slotNumber);
    AnalyticsManager::Send("Storage_Purchase_Success", {{"StorageSlotCount", slot}, {"Level_No", level}});
    AnalyticsManager::SendDesign("Storage_Purchase_Success:" + level + ":" + slot);
}

void StorageSystemAnalyticsHandler::StorageVisit(int levelNo) {
    const std::string level = std::to_string(levelNo);
    AnalyticsManager::Send("Storage_Visit", {{"Level_No", level}});
    AnalyticsManager::SendDesign("Storage_Visit:" + level);
}

}  // namespace game
