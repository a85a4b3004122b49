#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRoundType.h"

namespace game {

/// One round of a Hot Plate game as authored.
struct HotPlateRoundData {
    int RoundNumber = 0;  // from 1
    HotPlateRoundType hotPlateRoundType = HotPlateRoundType::Normal;
    int fishOffset = 0;            // added to the fish counter as the round begins; may be negative
    float fishProbability = 0.0f;  // percent, 0..100
    int plateCount = 0;            // plates shown
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateRoundData, RoundNumber, hotPlateRoundType, fishOffset,
                                                fishProbability, plateCount)

}  // namespace game
