#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The analytics counters and the day the game last started, kept by GlobalDataSavingManager as one JSON
/// value.
struct AnalyticsDataSaveConfig final : KeptJsonRecord {};

}  // namespace game
