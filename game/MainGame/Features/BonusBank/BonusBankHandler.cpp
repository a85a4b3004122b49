#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void BonusBankHandler::Initialize() {
    engine::Log::Info("BonusBankHandler.Initialize()");
}

void BonusBankHandler::OnLevelChange(int level) {
    engine::Log::Info("BonusBankHandler.OnLevelChange(" + std::to_string(level) + ")");
}

}  // namespace game
