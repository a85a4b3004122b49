#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Merge Mania run the player is on, kept by GlobalDataSavingManager as
/// one JSON value under "MergeManiaEventData". Fields are written by name in
/// this order; a field missing from an older save keeps its default. A fresh
/// record has every flag false, every number 0 and no goal set.
struct MergeManiaEventProgressData {
    engine::DateTime eventStartTime;  // the start of the window this record belongs to
    std::string eventDataId;          // the goal set chosen when the run started
    bool isEventStart = false;        // started in this window
    bool isEventComplete = false;     // every goal of the set is complete
    int currentRewardIndex = 0;       // the goal being filled = goals completed
    int actualProgress = 0;           // points inside the current goal
    int remainToAddProgress = 0;      // points earned on the board, not moved into the goals yet
    int lastClaimRewardIndex = 0;     // completed goals whose rewards are paid
    bool isEventEnd = false;          // the end view has been shown for this window

    bool operator==(const MergeManiaEventProgressData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MergeManiaEventProgressData, eventStartTime, eventDataId,
                                                isEventStart, isEventComplete, currentRewardIndex,
                                                actualProgress, remainToAddProgress, lastClaimRewardIndex,
                                                isEventEnd)

}  // namespace game
