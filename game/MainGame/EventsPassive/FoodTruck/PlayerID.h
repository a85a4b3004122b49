#pragma once
#include "engine/json/Json.h"

namespace game {

/// Who a racer of the Food Truck race is: the player or one of the race's
/// bots. Written to the saved record as its number.
enum class PlayerID : int { You = 0, Bot1 = 1, Bot2 = 2, Bot3 = 3, Bot4 = 4 };

}  // namespace game
