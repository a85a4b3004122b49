#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventGoalDataSO.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"
#include "game/MainGame/EventsPassive/EventItemConversionData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The Dog Rescue event's data asset, read from content/Events/DogRescueEventDataSO.json:
/// its schedule (which the event's remote record overwrites at start-up),
/// the token an order pays during a run, the dialogue trees of a run's start
/// and ends, the opening picture, what a leftover token pays and the goal
/// sets. Shared by the remote record and the event for the whole run.
struct DogRescueEventDataSO {
    static constexpr const char* kContentFile = "Events/DogRescueEventDataSO";

    EventActivateData eventActivateData;
    std::optional<RewardData> orderServeReward;  // paid for each order served while a run is started
    ComponentId rewardIdOnEventEnd;
    ComponentId e1ventStartDialogs;
    ComponentId eventStartDialogs2;         // after the opening picture
    ComponentId eventCompleteEndDialogs;    // first run, every level completed
    ComponentId eventEndUncompleteDialogs;  // first run, otherwise
    std::string pictureViewSprite;          // the opening picture; empty: none
    std::vector<EventItemConversionData> dogRescueRewardConversionDataList;
    std::vector<DogRescueEventGoalDataSO> _dogRescueEventGoalDataSOs;  // variants, in priority order
    DogRescueEventGoalDataSO _defaultDogRescueEventGoalDataSO;

    /// The first variant with a condition that passes; none: the default set.
    const DogRescueEventGoalDataSO& GetCurrantEventGoalData() const;
    /// The first variant of that dataId; none: the default set.
    const DogRescueEventGoalDataSO& GetCurrantEventGoalData(const std::string& dataId) const;

    /// Throws engine::ContentError naming the asset and the field.
    static DogRescueEventDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DogRescueEventDataSO, eventActivateData, orderServeReward,
                                                rewardIdOnEventEnd, e1ventStartDialogs, eventStartDialogs2,
                                                eventCompleteEndDialogs, eventEndUncompleteDialogs,
                                                pictureViewSprite, dogRescueRewardConversionDataList,
                                                _dogRescueEventGoalDataSOs, _defaultDogRescueEventGoalDataSO)

}  // namespace game
