#pragma once
#include <memory>
#include <string>

#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// What the character and the room loaders do alike once an entity's data
/// has arrived: its scene object made, its items keyed by asset id and
/// initialised, its tasks' commands built against its save record, the
/// record repaired, then the saved look applied. Program-wide, no state.
class EntityLoadStep final {
public:
    /// kind names the entity in the duplicate-id log line ("character", "room").
    static void SetUp(const ScenarioEntitySO& entity, EntitySaveData& record, const std::string& kind);
};

}  // namespace game
