/*
 * Reads the event's asset and checks it before anyone uses it, so the lookups can rely on its
 * shape. The first broken rule throws an error naming the field, and later ones go unreported.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSO.h"

#include <string>

#include "engine/content/ContentError.h"

namespace game {

BalloonRiseSO BalloonRiseSO::Load(const engine::ContentFile& file) {
    BalloonRiseSO asset = file.Read<BalloonRiseSO>();
    const std::string name = file.Name();
    const int day = static_cast<int>(asset.eventActivateData.startDay);
    if (day < 0 || day > 6)
        throw engine::ContentError(name, "eventActivateData.startDay", "must be 0 (Sunday) to 6");
    if (asset.taskData.taskTotalProgress <= 0)
        throw engine::ContentError(name, "taskData.taskTotalProgress", "must be above 0");
    if (asset.taskData.rewardData.Id().empty() || asset.taskData.rewardData.rewardId.IsNone())
        throw engine::ContentError(name, "taskData.rewardData", "names no balloon");
    if (asset.mileStoneDataList.empty()) throw engine::ContentError(name, "mileStoneDataList", "is empty");
    // Starting from 0 also forces the first milestone above 0. Values of 10 and 10 are refused,
    // since LastLevelByPoints stops at the first value not reached and needs them rising.
    int previous = 0;
    for (std::size_t i = 0; i < asset.mileStoneDataList.size(); ++i) {
        const MileStoneData& milestone = asset.mileStoneDataList[i];
        const std::string where = "mileStoneDataList[" + std::to_string(i) + "]";
        // ById finds a milestone by position, so level 3 must be entry 2. A level missing from the
        // file reads as 0 and fails here.
        if (milestone.milestoneLevel != static_cast<int>(i) + 1)
            throw engine::ContentError(name, where + ".milestoneLevel",
                                       "must be its place in the list, from 1");
        if (milestone.milestoneValue <= previous)
            throw engine::ContentError(name, where + ".milestoneValue", "must rise from the one before");
        previous = milestone.milestoneValue;
    }
    // An empty conversion list is accepted; only its entries are checked.
    for (std::size_t i = 0; i < asset.BalloonItemConversionDataList.size(); ++i)
        if (asset.BalloonItemConversionDataList[i].eventItemId.stringId.empty())
            throw engine::ContentError(
                name, "BalloonItemConversionDataList[" + std::to_string(i) + "].eventItemId", "is empty");
    return asset;
}

}  // namespace game
