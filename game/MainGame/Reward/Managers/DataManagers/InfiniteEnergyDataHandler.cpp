#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyDataHandler.h"

#include "engine/core/Log.h"

namespace game {

void InfiniteEnergyDataHandler::AddRewardById(std::string_view rewardId, int seconds) {
    engine::Log::Warning("wallet: " + std::to_string(seconds) + " s of '" + std::string(rewardId) +
                         "' not granted: the infinite-energy window is not built yet");
    SaveAll();
}

}  // namespace game
