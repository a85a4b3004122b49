#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Balloon Rise run the player is on, kept by GlobalDataSavingManager as
/// one JSON value and uploaded with the cloud save. Fields are written by
/// name in this order; a field missing from an older save keeps its default.
struct BalloonRisePlayerData {
    engine::DateTime eventStartTime;    // the start of the run this record belongs to
    int progressPoint = 0;              // points moved into the progress; may pass the last milestone
    int remainingPointToAdd = 0;        // points of collected balloons not moved yet
    int lastClaimedMilestoneLevel = 0;  // 0 = none paid
    int TaskPoint = 0;                  // energy spawns counted toward the next balloon
    bool canReplaceEventItem = true;    // the leftover balloons are still to be converted
    bool isEventEnd = false;            // ended by the last claim or by time
    bool isPlayerParticipated = false;  // joined: saw this run's start popup

    bool operator==(const BalloonRisePlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BalloonRisePlayerData, eventStartTime, progressPoint,
                                                remainingPointToAdd, lastClaimedMilestoneLevel, TaskPoint,
                                                canReplaceEventItem, isEventEnd, isPlayerParticipated)

}  // namespace game
