#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The daily tasks' saved progress, kept by GlobalDataSavingManager as one JSON value.
struct DailyTaskSystemPlayerData final : KeptJsonRecord {};

}  // namespace game
