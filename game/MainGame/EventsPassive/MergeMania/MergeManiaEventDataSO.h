#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"
#include "game/MainGame/EventsPassive/EventGoalType.h"
#include "game/MainGame/EventsPassive/MergeMania/EventGoalDataSO.h"

namespace game {

/// The Merge Mania event's data asset, read from
/// content/Events/MergeManiaEventDataSO.json: its schedule (which the
/// event's remote record overwrites at start-up), what it counts, its token
/// picture and its goal sets, each in an asset of its own named by the file.
/// Shared by the remote record and the event for the whole run.
struct MergeManiaEventDataSO {
    static constexpr const char* kContentFile = "Events/MergeManiaEventDataSO";

    EventActivateData eventActivateData;
    EventGoalType goalType = EventGoalType::MergeItem;  // the progress that counts
    std::string goalSprite;                             // the token's sprite name (toast, bar, play view)
    std::vector<std::shared_ptr<const EventGoalDataSO>> eventGoalDatas;  // variants, in priority order
    std::shared_ptr<const EventGoalDataSO> defaultDataSO;  // when no variant applies or has the id

    /// The first variant whose condition passes, else the default set.
    std::shared_ptr<const EventGoalDataSO> GetCurrantEventGoalData() const;
    /// The first variant with that id (the default set among them), else the default set.
    std::shared_ptr<const EventGoalDataSO> GetEventGoalData(const std::string& dataId) const;

    /// Reads the asset and the goal-set assets it names from folder. Throws
    /// engine::ContentError naming the asset and the field.
    static MergeManiaEventDataSO Load(const engine::ContentFile& file, const engine::ContentFolder& folder);
};

}  // namespace game
