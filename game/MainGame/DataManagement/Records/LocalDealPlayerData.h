#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// One daily deal's saved stock, kept by GlobalDataSavingManager as one JSON value.
struct LocalDealPlayerData final : KeptJsonRecord {};

}  // namespace game
