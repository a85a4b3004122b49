#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The merge race's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct MergeManiaEventProgressData final : KeptJsonRecord {};

}  // namespace game
