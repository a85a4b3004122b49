#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void HalloweenManager::Initialize() {
    engine::Log::Info("HalloweenManager.Initialize()");
}

void HalloweenManager::OnLevelChange(int level) {
    engine::Log::Info("HalloweenManager.OnLevelChange(" + std::to_string(level) + ")");
}

void HalloweenManager::OnCoreGameplayEnter() {
    engine::Log::Info("HalloweenManager.OnCoreGameplayEnter()");
}

bool HalloweenManager::TryGetOrderServeReward(RewardData& reward) const {
    if (!eventRunning || !orderServeReward.has_value()) return false;
    if (DataManager::ExperienceLevel() < unlockLevel) return false;
    reward = *orderServeReward;
    return true;
}

}  // namespace game
