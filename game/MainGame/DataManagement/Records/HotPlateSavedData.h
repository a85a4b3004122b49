#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The hot-plate game's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct HotPlateSavedData final : KeptJsonRecord {};

}  // namespace game
