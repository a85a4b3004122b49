#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The player's settings and profile, kept by GlobalDataSavingManager as one JSON value.
struct SettingAndProfileConfig final : KeptJsonRecord {};

}  // namespace game
