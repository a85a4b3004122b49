#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void TreasureHuntHandler::Init(int level) {
    engine::Log::Info("TreasureHuntHandler.Init(" + std::to_string(level) + ")");
}

}  // namespace game
