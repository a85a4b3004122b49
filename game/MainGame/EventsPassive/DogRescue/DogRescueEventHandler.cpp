#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void DogRescueEventHandler::Init(int level) {
    engine::Log::Info("DogRescueEventHandler.Init(" + std::to_string(level) + ")");
}

void DogRescueEventHandler::OnLevelChange(int level) {
    engine::Log::Info("DogRescueEventHandler.OnLevelChange(" + std::to_string(level) + ")");
}

std::optional<RewardData> DogRescueEventHandler::OrderServeReward() const {
    if (!IsEventStaredButNotEnded() || eventDataSO == nullptr) return std::nullopt;
    return eventDataSO->orderServeReward;
}

void DogRescueEventHandler::OnCoreGamePlayStart() {
    engine::Log::Info("DogRescueEventHandler.OnCoreGamePlayStart()");
}

}  // namespace game
