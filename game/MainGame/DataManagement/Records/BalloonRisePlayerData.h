#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The balloon race's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct BalloonRisePlayerData final : KeptJsonRecord {};

}  // namespace game
