#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/EventsPassive/BaseDataConditions.h"
#include "game/MainGame/EventsPassive/MergeMania/EventGoalData.h"

namespace game {

/// One goal set of an event, read from its own asset (content/Events/...):
/// when it applies, its id (kept in the player's record) and its goals in
/// order. Shared by the event's data asset for the whole run.
struct EventGoalDataSO {
    std::shared_ptr<const BaseDataConditions> baseDataConditions;  // never null once loaded
    std::string dataId;                                            // not empty
    std::vector<EventGoalData> eventGoalDatas;                     // not empty

    int GoalCount() const { return static_cast<int>(eventGoalDatas.size()); }
    /// The goal at index, or none outside the set.
    const EventGoalData* GetEventGoalData(int index) const;
    /// The last goal's reward (an empty reward for an empty set).
    RewardData GetLastRewardData() const;
    bool IsConditionPassed() const {
        return baseDataConditions != nullptr && baseDataConditions->IsConditionPassed();
    }

    /// Throws engine::ContentError naming the asset and the field. The
    /// condition is written by its kind's name ("TrueDataConditions", the
    /// one kind; absent means that one).
    static EventGoalDataSO Load(const engine::ContentFile& file);
};

}  // namespace game
