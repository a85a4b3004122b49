#pragma once
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/FoodTruck/PlayerID.h"

namespace game {

/// One racer of the current Food Truck race, part of the saved record.
struct PlayerRaceData {
    PlayerID playerID = PlayerID::You;
    std::string playerName;
    int avatarIndex = 0;            // index into the bot profiles' pictures; 0 is the player's
    int LastUpdatedTimeInSec = -1;  // race second of the bot's last score rise; -1 before the first
    int playerScore = 0;            // 0 to the race's goal

    bool operator==(const PlayerRaceData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerRaceData, playerID, playerName, avatarIndex,
                                                LastUpdatedTimeInSec, playerScore)

}  // namespace game
