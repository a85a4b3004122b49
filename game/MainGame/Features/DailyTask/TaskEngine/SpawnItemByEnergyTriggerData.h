#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"

namespace game {

class Cell;

/// The payload of ItemSpawnByEnergy: the energy spent (value) and the cell
/// of the source that spent it.
struct SpawnItemByEnergyTriggerData final : BaseTaskTriggerData {
    engine::Weak<Cell> energySpendCell;
};

}  // namespace game
