#pragma once
#include "game/MainGame/EventsPassive/EventActivateData.h"

namespace game {

/// The Balloon Rise event's data asset: its schedule, which the event's remote
/// record overwrites at start-up. Shared by the record and the event for the
/// whole run; the event's own issue adds the rest of its tuning.
struct BalloonRiseSO {
    EventActivateData eventActivateData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BalloonRiseSO, eventActivateData)

}  // namespace game
