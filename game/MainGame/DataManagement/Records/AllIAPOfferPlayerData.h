#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The paid offers' saved state, kept by GlobalDataSavingManager as one JSON value.
struct AllIAPOfferPlayerData final : KeptJsonRecord {};

}  // namespace game
