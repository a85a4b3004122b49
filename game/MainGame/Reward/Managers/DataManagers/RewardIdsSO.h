#pragma once
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Authored list of the reward ids one wallet handler owns, with the amount
/// each starts at. One per handler, read from content/Reward/<Handler>Ids.json.
struct RewardIdsSO {
    std::vector<ComponentId> rewardIds;
    std::vector<int> defaultValue;  // parallel to rewardIds

    /// The starting amount of id; 0 when it is not listed.
    int GetDefaultValue(std::string_view id) const;

    /// Throws engine::ContentError naming the asset and the field.
    static RewardIdsSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardIdsSO, rewardIds, defaultValue)

}  // namespace game
