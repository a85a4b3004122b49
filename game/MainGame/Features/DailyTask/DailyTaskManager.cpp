#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void DailyTaskManager::Initialize() {
    engine::Log::Info("DailyTaskManager.Initialize()");
}

void DailyTaskManager::OnLevelChange(int level) {
    engine::Log::Info("DailyTaskManager.OnLevelChange(" + std::to_string(level) + ")");
}

void DailyTaskManager::OnCoreGamePlayStart() {
    engine::Log::Info("DailyTaskManager.OnCoreGamePlayStart()");
}

}  // namespace game
