#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The bubbles' saved record, kept by GlobalDataSavingManager as one JSON value.
struct BubblePlayerData final : KeptJsonRecord {};

}  // namespace game
