#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The dog rescue's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct DogRescueEventProgressData final : KeptJsonRecord {};

}  // namespace game
