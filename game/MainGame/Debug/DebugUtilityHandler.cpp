#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {
namespace {

bool active = false;

}  // namespace

bool DebugUtilityHandler::IsActive() {
    return active;
}

void DebugUtilityHandler::SetActive(bool value) {
    active = value;
}

}  // namespace game
