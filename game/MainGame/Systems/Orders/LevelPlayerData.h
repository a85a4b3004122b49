#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The order level's saved record, kept whole as JSON until the order feature
/// gives it its fields. Saved as the "levelData" member of the board's GameData.
struct LevelPlayerData final : KeptJsonRecord {};

}  // namespace game
