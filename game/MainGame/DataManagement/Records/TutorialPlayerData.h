#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// One tutorial's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct TutorialPlayerData final : KeptJsonRecord {};

}  // namespace game
