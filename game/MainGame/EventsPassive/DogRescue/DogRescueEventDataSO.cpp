/*
 * Reads the Dog Rescue asset and picks the goal ladder a run uses. Load parses the file and
 * refuses the whole asset at the first bad field, which lets the getters and the event work on
 * goal lists that hold at least one level. The two getters choose a variant by condition for a new
 * run or by id for one under way, and fall back to the default set, so a set is returned either
 * way.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventDataSO.h"

#include "engine/content/ContentError.h"

namespace game {
namespace {

// Index paths make the error point at the exact entry: a zero goal in the first level of the
// second variant is reported as _dogRescueEventGoalDataSOs[1].eventGoalDatas[0].goalCount.
void CheckGoalSet(const std::string& name, const std::string& where, const DogRescueEventGoalDataSO& set) {
    if (set.eventGoalDatas.empty()) throw engine::ContentError(name, where + ".eventGoalDatas", "is empty");
    for (std::size_t i = 0; i < set.eventGoalDatas.size(); ++i) {
        const std::string level = where + ".eventGoalDatas[" + std::to_string(i) + "]";
        if (set.eventGoalDatas[i].goalCount <= 0)
            throw engine::ContentError(name, level + ".goalCount", "must be above 0");
        for (const RewardData& reward : set.eventGoalDatas[i].rewardDatas)
            if (reward.Id().empty() || reward.quantity <= 0)
                throw engine::ContentError(name, level + ".rewardDatas", "holds an empty reward");
    }
}

}  // namespace

const DogRescueEventGoalDataSO& DogRescueEventDataSO::GetCurrantEventGoalData() const {
    for (const DogRescueEventGoalDataSO& set : _dogRescueEventGoalDataSOs)
        if (set.baseDataConditions != nullptr && set.baseDataConditions->IsConditionPassed()) return set;
    return _defaultDogRescueEventGoalDataSO;
}

const DogRescueEventGoalDataSO& DogRescueEventDataSO::GetCurrantEventGoalData(
    const std::string& dataId) const {
    // With a repeated dataId the earlier set wins; an id missing from the asset gives the default
    // set.
    for (const DogRescueEventGoalDataSO& set : _dogRescueEventGoalDataSOs)
        if (set.dataId == dataId) return set;
    return _defaultDogRescueEventGoalDataSO;
}

DogRescueEventDataSO DogRescueEventDataSO::Load(const engine::ContentFile& file) {
    DogRescueEventDataSO asset = file.Read<DogRescueEventDataSO>();
    const std::string name = file.Name();
    const int day = static_cast<int>(asset.eventActivateData.startDay);
    if (day < 0 || day > 6)
        throw engine::ContentError(name, "eventActivateData.startDay", "must be 0 (Sunday) to 6");
    // The optional is tested first, as the checks after it dereference it.
    if (!asset.orderServeReward || asset.orderServeReward->Id().empty() ||
        asset.orderServeReward->quantity <= 0)
        throw engine::ContentError(name, "orderServeReward", "names no token");
    CheckGoalSet(name, "_defaultDogRescueEventGoalDataSO", asset._defaultDogRescueEventGoalDataSO);
    for (std::size_t i = 0; i < asset._dogRescueEventGoalDataSOs.size(); ++i)
        CheckGoalSet(name, "_dogRescueEventGoalDataSOs[" + std::to_string(i) + "]",
                     asset._dogRescueEventGoalDataSOs[i]);
    for (std::size_t i = 0; i < asset.dogRescueRewardConversionDataList.size(); ++i)
        if (asset.dogRescueRewardConversionDataList[i].eventItemId.IsEmpty())
            throw engine::ContentError(
                name, "dogRescueRewardConversionDataList[" + std::to_string(i) + "].eventItemId", "is empty");
    return asset;
}

}  // namespace game
