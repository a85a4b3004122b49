#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The seasonal bundle's saved state, kept by GlobalDataSavingManager as one JSON value.
struct ChristmasOfferPlayerData final : KeptJsonRecord {};

}  // namespace game
