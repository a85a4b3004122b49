#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The super-charge offer's saved state, kept by GlobalDataSavingManager as one JSON value.
struct SuperChargeOfferPlayerData final : KeptJsonRecord {};

}  // namespace game
