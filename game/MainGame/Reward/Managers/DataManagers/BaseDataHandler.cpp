/*
 * Shared plumbing of the wallet's handlers: it claims their reward ids in the lookup DataManager
 * routes by, and passes a change on to the save coordinator.
 */
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"

#include <stdexcept>

#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void BaseDataHandler::MapTargetHandler(Lookup& lookup) {
    for (const ComponentId& rewardId : rewardIdHelperSO.rewardIds) {
        // emplace leaves an existing entry alone and reports false, so an id listed twice throws,
        // even within one handler.
        if (!lookup.emplace(rewardId.stringId, engine::Weak<BaseDataHandler>(this)).second)
            throw std::logic_error("wallet: reward id '" + rewardId.stringId +
                                   "' is claimed by two handlers");
    }
}

void BaseDataHandler::SaveAll() const {
    MainDataManager* saves = MainDataManager::Instance();
    if (saves == nullptr) return;
    // isCloudSync tells which part of the wallet changed; with no wallet nothing is marked, yet
    // SaveData still runs.
    if (const DataManager* wallet = DataManager::Instance()) saves->MarkDirty(*wallet, isCloudSync);
    saves->SaveData();
}

}  // namespace game
