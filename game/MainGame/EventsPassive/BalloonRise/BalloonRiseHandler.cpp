#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void BalloonRiseHandler::Init() {
    engine::Log::Info("BalloonRiseHandler.Init()");
}

void BalloonRiseHandler::OnLevelChange(int level) {
    engine::Log::Info("BalloonRiseHandler.OnLevelChange(" + std::to_string(level) + ")");
}

void BalloonRiseHandler::OnCoreGameplayStart() {
    engine::Log::Info("BalloonRiseHandler.OnCoreGameplayStart()");
}

void BalloonRiseHandler::OnCoreGameplayExit() {
    engine::Log::Info("BalloonRiseHandler.OnCoreGameplayExit()");
}

}  // namespace game
