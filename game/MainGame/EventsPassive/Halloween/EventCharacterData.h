#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacterItemData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One character of the Halloween chain: its items in slot order and what
/// finishing them pays. Part of the event's data asset.
struct EventCharacterData {
    ComponentId characterId;
    std::string title;                          // the board's mini view heading
    std::vector<RewardData> rewards;            // paid once every item is unlocked
    std::vector<EventCharacterItemData> items;  // not empty
    int rewardType = 0;                         // the reveal box's colour: 0 common, 1 pink, 2 blue, 3 purple

    const std::string& Id() const { return characterId.stringId; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventCharacterData, characterId, title, rewards, items,
                                                rewardType)

}  // namespace game
