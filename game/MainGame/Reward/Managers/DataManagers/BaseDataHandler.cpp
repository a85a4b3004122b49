#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"

#include <stdexcept>

#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

void BaseDataHandler::MapTargetHandler(Lookup& lookup) {
    for (const ComponentId& rewardId : rewardIdHelperSO.rewardIds) {
        if (!lookup.emplace(rewardId.stringId, engine::Weak<BaseDataHandler>(this)).second)
            throw std::logic_error("wallet: reward id '" + rewardId.stringId +
                                   "' is claimed by two handlers");
    }
}

void BaseDataHandler::SaveAll() {
    if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
}

}  // namespace game
