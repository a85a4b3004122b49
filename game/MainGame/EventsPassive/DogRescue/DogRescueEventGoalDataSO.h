#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/BaseDataConditions.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventGoalData.h"

namespace game {

/// One authored ladder of Dog Rescue goal levels, lowest first, picked for a
/// run by its condition or, for a run under way, by its dataId. Part of the
/// event's data asset; a set written without a condition is only found by
/// its dataId.
struct DogRescueEventGoalDataSO {
    std::shared_ptr<const BaseDataConditions> baseDataConditions;  // may be none
    std::string dataId;
    std::vector<DogRescueEventGoalData> eventGoalDatas;  // not empty

    /// The level at index, clamped to the last; the asset check keeps the list non-empty.
    const DogRescueEventGoalData& GetEventGoalData(int index) const {
        const int last = static_cast<int>(eventGoalDatas.size()) - 1;
        return eventGoalDatas[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }
    const DogRescueEventGoalData& GetLastEventGoalData() const { return eventGoalDatas.back(); }
    int Count() const { return static_cast<int>(eventGoalDatas.size()); }
};

// The condition is written by its kind: {"kind": "True"}; any other kind is none.
inline void to_json(engine::json::Value& json, const DogRescueEventGoalDataSO& set) {
    json = engine::json::Value{{"dataId", set.dataId}, {"eventGoalDatas", set.eventGoalDatas}};
    if (dynamic_cast<const TrueDataConditions*>(set.baseDataConditions.get()) != nullptr)
        json["baseDataConditions"] = engine::json::Value{{"kind", "True"}};
}
inline void from_json(const engine::json::Value& json, DogRescueEventGoalDataSO& set) {
    engine::json::detail::RequireObject(json);
    set.dataId = json.value("dataId", std::string());
    set.eventGoalDatas = json.value("eventGoalDatas", std::vector<DogRescueEventGoalData>{});
    set.baseDataConditions = nullptr;
    if (auto condition = json.find("baseDataConditions"); condition != json.end() && condition->is_object() &&
                                                          condition->value("kind", std::string()) == "True")
        set.baseDataConditions = std::make_shared<TrueDataConditions>();
}

}  // namespace game
