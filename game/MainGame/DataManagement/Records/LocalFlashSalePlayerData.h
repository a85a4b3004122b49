#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The flash sale's saved state, kept by GlobalDataSavingManager as one JSON value.
struct LocalFlashSalePlayerData final : KeptJsonRecord {};

}  // namespace game
