#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The bonus bank's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct BonusBankPlayerData final : KeptJsonRecord {};

}  // namespace game
