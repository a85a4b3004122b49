#include "game/MainGame/IAPOffers/ChristmasOfferHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ChristmasOfferHandler::Init(int level) {
    engine::Log::Info("ChristmasOfferHandler.Init(" + std::to_string(level) + ")");
}

}  // namespace game
