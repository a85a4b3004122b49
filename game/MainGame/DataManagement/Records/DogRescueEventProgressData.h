#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Dog Rescue run the player is on, kept by GlobalDataSavingManager as
/// one JSON value on the device. Fields are written by name in this order; a
/// field missing from an older save keeps its default.
struct DogRescueEventProgressData {
    engine::DateTime eventStartTime;   // the start of the run this record belongs to
    std::string dataId;                // the goal set chosen for the run
    bool isEventAnnounced = false;     // the run was reached at the unlock level: its home icon showed
    bool isEventStart = false;         // the run's start was shown: served orders give tokens
    bool isEventComplete = false;      // every goal level completed
    bool isEventEnded = false;         // the end handling has run
    int currentRewardIndex = 0;        // first goal level not paid yet
    int currentLevel = 0;              // goal levels completed
    int actualProgress = 0;            // tokens counted toward the level in progress
    int remainToAddProgress = 0;       // collected tokens not counted yet
    int EventRunCount = 0;             // 1 for the player's first run
    bool canReplaceEventItem = false;  // the leftover tokens are still to be converted

    bool CanEventEndPopupShow() const { return isEventAnnounced && !isEventEnded; }
    bool operator==(const DogRescueEventProgressData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DogRescueEventProgressData, eventStartTime, dataId,
                                                isEventAnnounced, isEventStart, isEventComplete, isEventEnded,
                                                currentRewardIndex, currentLevel, actualProgress,
                                                remainToAddProgress, EventRunCount, canReplaceEventItem)

}  // namespace game
