#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of a reward-selection item: the candidates its pick-one
/// popup offers. Shared, read-only, by every item made of it.
class RewardSelectionItemDataSO final : public BaseItemDataSO {
public:
    std::vector<ComponentId> rewardIds;  // at most as many as the popup has slots
    std::string description;             // the shown description

    std::string Description() const override { return description; }
    std::optional<std::vector<std::string>> SpawnItemList() const override {
        std::vector<std::string> ids;
        for (const ComponentId& id : rewardIds)
            ids.push_back(id.stringId);
        return ids;
    }
};

}  // namespace game
