/*
 * Checks the space key on each update and starts the inherited walk while the debug tools are
 * active.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalker.h"

#include "engine/input/Input.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

void SplineWalker::Update() {
    if (DebugUtilityHandler::IsActive() && engine::Input::GetKeyDown("Space")) Followpath();
}

}  // namespace game
