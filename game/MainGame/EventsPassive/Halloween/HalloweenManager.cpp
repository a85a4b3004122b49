#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"

#include <string>

#include "engine/core/Log.h"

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

}  // namespace game
