#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// What an ended event pays for each of its token items the player still
/// holds: one entry per token item id, authored in the event's asset.
struct EventItemConversionData {
    ComponentId eventItemId;       // a token item id of the event
    RewardData replaceRewardData;  // paid per item still held
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventItemConversionData, eventItemId, replaceRewardData)

}  // namespace game
