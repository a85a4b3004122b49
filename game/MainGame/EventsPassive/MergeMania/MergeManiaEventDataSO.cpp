/*
 * Reads the event's asset together with the goal sets it names, and picks a set from them. Load
 * checks the fields as it goes and throws at the first bad one, so a caller gets a whole asset or
 * none. Both lookups walk the variants in file order and fall back on defaultDataSO, which a
 * finished Load has set, so on a loaded asset they do not return null.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventDataSO.h"

#include <set>

#include "engine/content/ContentError.h"

namespace game {

// The conditions are asked anew at each call, so two calls may give different sets. A run that
// must keep its set stores the dataId and comes back through GetEventGoalData.
std::shared_ptr<const EventGoalDataSO> MergeManiaEventDataSO::GetCurrantEventGoalData() const {
    for (const std::shared_ptr<const EventGoalDataSO>& set : eventGoalDatas)
        if (set != nullptr && set->IsConditionPassed()) return set;
    return defaultDataSO;
}

std::shared_ptr<const EventGoalDataSO> MergeManiaEventDataSO::GetEventGoalData(
    const std::string& dataId) const {
    for (const std::shared_ptr<const EventGoalDataSO>& set : eventGoalDatas)
        if (set != nullptr && set->dataId == dataId) return set;
    return defaultDataSO;
}

MergeManiaEventDataSO MergeManiaEventDataSO::Load(const engine::ContentFile& file,
                                                  const engine::ContentFolder& folder) {
    const std::string name = file.Name();
    MergeManiaEventDataSO asset;
    asset.eventActivateData = file.ReadField<EventActivateData>("eventActivateData");
    const int day = static_cast<int>(asset.eventActivateData.startDay);
    // Both ends are accepted: 0 and 6 pass, -1 and 7 throw.
    if (day < 0 || day > 6)
        throw engine::ContentError(name, "eventActivateData.startDay", "must be 0 (Sunday) to 6");
    const int goalType = file.ReadField<int>("goalType");
    if (goalType != static_cast<int>(EventGoalType::MergeItem))
        throw engine::ContentError(name, "goalType", "must be 1 (MergeItem), the one kind counted");
    asset.goalType = EventGoalType::MergeItem;
    asset.goalSprite = file.ReadField<std::string>("goalSprite");
    if (asset.goalSprite.empty()) throw engine::ContentError(name, "goalSprite", "is empty");
    // An empty name is refused before the folder is asked, so the error points at the field in
    // this file that held it.
    auto open = [&](const std::string& setName, const std::string& field) {
        if (setName.empty()) throw engine::ContentError(name, field, "names no goal set");
        return std::make_shared<const EventGoalDataSO>(EventGoalDataSO::Load(folder.Open(setName)));
    };
    const std::vector<std::string> variants = file.ReadField<std::vector<std::string>>("eventGoalDatas");
    const std::string fallback = file.ReadField<std::string>("defaultDataSO");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::string field = "eventGoalDatas[" + std::to_string(i) + "]";
        // The default set named among the variants is the same asset, read once.
        const bool isDefault = variants[i] == fallback;
        std::shared_ptr<const EventGoalDataSO> set =
            isDefault && asset.defaultDataSO != nullptr ? asset.defaultDataSO : open(variants[i], field);
        // Ids must differ because GetEventGoalData stops at the first match and would not reach a
        // second set. A default named twice among the variants reuses its asset but still throws
        // here.
        if (!ids.insert(set->dataId).second)
            throw engine::ContentError(name, field, "repeats the goal set id " + set->dataId);
        if (isDefault) asset.defaultDataSO = set;
        asset.eventGoalDatas.push_back(set);
    }
    // Reached when no variant named the default. With variants A and D and the fallback D, the
    // loop has already set it; with A and B, D is opened here, and its id must differ from theirs
    // too.
    if (asset.defaultDataSO == nullptr) {
        asset.defaultDataSO = open(fallback, "defaultDataSO");
        if (ids.count(asset.defaultDataSO->dataId) != 0)
            throw engine::ContentError(name, "defaultDataSO",
                                       "repeats the goal set id " + asset.defaultDataSO->dataId);
    }
    return asset;
}

}  // namespace game
