#pragma once
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

/// One item a task operation works on: the slot key of the entity's item list.
struct TaskOperationItem {
    LumaroId fixedItemId;
};

}  // namespace game
