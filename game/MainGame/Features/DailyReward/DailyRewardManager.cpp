#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void DailyRewardManager::Initialize() {
    engine::Log::Info("DailyRewardManager.Initialize()");
}

}  // namespace game
