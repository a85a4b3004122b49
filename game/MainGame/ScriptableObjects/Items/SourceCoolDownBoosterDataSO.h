#pragma once
#include <string>
#include <vector>

#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of the source-cooldown booster: the ids of the static
/// sources one use recharges. Shared, read-only, by every booster made of it.
class SourceCoolDownBoosterDataSO final : public BaseItemDataSO {
public:
    std::string description;                         // the shown description
    std::vector<ComponentId> coolDownSourceItemIds;  // an id listed twice stops a cooldown twice

    std::string Description() const override { return description; }
};

}  // namespace game
