#include "game/MainGame/IAPOffers/IAPOffersHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void IAPOffersHandler::CheckForStartOffer() {
    engine::Log::Info("IAPOffersHandler.CheckForStartOffer()");
}

}  // namespace game
