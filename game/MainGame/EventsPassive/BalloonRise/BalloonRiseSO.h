#pragma once
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/EventsPassive/BalloonRise/MileStoneData.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"
#include "game/MainGame/EventsPassive/EventItemConversionData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"

namespace game {

/// The Balloon Rise event's data asset, read from content/Events/BalloonRiseSO.json:
/// its schedule (which the event's remote record overwrites at start-up),
/// the task that makes a balloon, the milestones and what a leftover balloon
/// pays. Shared by the remote record and the event for the whole run.
struct BalloonRiseSO {
    static constexpr const char* kContentFile = "Events/BalloonRiseSO";

    EventActivateData eventActivateData;
    TaskData taskData;  // the action counted, how many make a balloon, the balloon item's id
    std::vector<MileStoneData> mileStoneDataList;  // ascending; entry i is milestone level i + 1
    std::vector<EventItemConversionData> BalloonItemConversionDataList;

    const MileStoneData* LastMileStoneData() const { return MileStoneList::Last(mileStoneDataList); }
    const MileStoneData* GetMileStoneDataByMileStoneId(int id) const {
        return MileStoneList::ById(mileStoneDataList, id);
    }
    int GetLastMileStoneLevelByProgressPoint(int points) const {
        return MileStoneList::LastLevelByPoints(mileStoneDataList, points);
    }

    /// Throws engine::ContentError naming the asset and the field.
    static BalloonRiseSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BalloonRiseSO, eventActivateData, taskData, mileStoneDataList,
                                                BalloonItemConversionDataList)

}  // namespace game
