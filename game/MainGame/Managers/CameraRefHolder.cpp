/*
 * Calls the base Awake, then reports loading done without waiting.
 */
#include "game/MainGame/Managers/CameraRefHolder.h"

namespace game {

void CameraRefHolder::Awake() {
    Manager<CameraRefHolder>::Awake();
    OnLoadingDone();
}

}  // namespace game
