#pragma once
#include <optional>

#include "game/MainGame/EventsPassive/EventActivateData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The Dog Rescue event's data asset: its schedule, which the event's remote
/// record overwrites at start-up. Shared by the record and the event for the
/// whole run; the event's own issue adds the rest of its tuning.
struct DogRescueEventDataSO {
    EventActivateData eventActivateData;
    std::optional<RewardData>
        orderServeReward;  // paid for each order served while the event runs; may be none
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DogRescueEventDataSO, eventActivateData, orderServeReward)

}  // namespace game
