#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/EventsPassive/BalloonRise/MileStoneData.h"
#include "game/MainGame/EventsPassive/BaseDataConditions.h"

namespace game::Events::BalloonRise {

/// A set of Balloon Rise milestones picked by condition. Nothing reads it yet:
/// the event takes its milestones from BalloonRiseSO alone.
class BalloonRiseMilestoneDataSO final {
public:
    std::shared_ptr<const BaseDataConditions> baseDataConditions = std::make_shared<TrueDataConditions>();
    std::string dataId;
    std::vector<MileStoneData> mileStoneDataList;  // ascending

    const MileStoneData* LastMileStoneData() const { return MileStoneList::Last(mileStoneDataList); }
    const MileStoneData* GetMileStoneDataByMileStoneId(int id) const {
        return MileStoneList::ById(mileStoneDataList, id);
    }
    int GetLastMileStoneLevelByProgressPoint(int points) const {
        return MileStoneList::LastLevelByPoints(mileStoneDataList, points);
    }
};

}  // namespace game::Events::BalloonRise
