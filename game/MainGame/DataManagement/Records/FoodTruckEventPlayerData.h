#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The food-truck race's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct FoodTruckEventPlayerData final : KeptJsonRecord {};

}  // namespace game
