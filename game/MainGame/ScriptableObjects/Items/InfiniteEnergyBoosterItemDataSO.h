#pragma once
#include <string>

#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of the infinite-energy booster: the amount one use pays
/// into the hot-plate tickets. Shared, read-only, by every booster made of it.
class InfiniteEnergyBoosterItemDataSO final : public BaseItemDataSO {
public:
    int noOfSeconds = 0;      // paid into "HotPlateTicket" on use; >= 0
    std::string description;  // the shown description

    std::string Description() const override { return description; }
};

}  // namespace game
