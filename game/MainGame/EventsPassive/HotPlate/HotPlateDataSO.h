#pragma once
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The Hot Plates mini game's data asset: its switch, unlock level, daily
/// reset hour and prices, which its remote record overwrites at start-up.
/// Shared by the record and the event for the whole run.
struct HotPlateDataSO {
    bool isEnable = false;
    int unlockAtLevel = 0;         // experience level
    int hotplateDayResetHour = 0;  // local hour, 0..23
    int replayTicketPrice = 0;
    int replayGemPrice = 0;
    std::vector<int> gemRevivePriceList;  // gems for the 1st, 2nd, ... revive
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateDataSO, isEnable, unlockAtLevel, hotplateDayResetHour,
                                                replayTicketPrice, replayGemPrice, gemRevivePriceList)

}  // namespace game
