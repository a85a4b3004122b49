#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The discovery book's saved entries, kept by GlobalDataSavingManager as one JSON value.
struct DiscoveryPlayerData final : KeptJsonRecord {};

}  // namespace game
