/*
 * Plain data that the JSON macro reads and writes by member name; a key missing from the text
 * takes the member's initial value, so an absent price reads as 0 and an absent price list as
 * empty.
 */
#pragma once
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The Hot Plates mini game's remote tuning.
struct HotPlateConfigData {
    bool isEnable = false;
    int unlockAtLevel = 0;
    int replayTicketPrice = 0;
    int replayGemPrice = 0;
    int dayResetHour = 0;  // local hour
    std::vector<int> gemRevivePriceList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateConfigData, isEnable, unlockAtLevel,
                                                replayTicketPrice, replayGemPrice, dayResetHour,
                                                gemRevivePriceList)

}  // namespace game
