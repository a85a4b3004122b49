/*
 * Keeps one flag for the whole process, false until SetEnabled changes it.
 */
#include "game/MainGame/Debug/DebugSettings.h"

namespace game {
namespace {

bool enabled = false;

}  // namespace

bool DebugSettings::Enabled() {
    return enabled;
}

void DebugSettings::SetEnabled(bool value) {
    enabled = value;
}

}  // namespace game
