#include "game/MainGame/Analytics/DesignAnalyticsManager.h"

#include "engine/prefs/Prefs.h"

namespace game {

bool DesignAnalyticsManager::IsFTUEInitializationDone() {
    return engine::Prefs::GetInt(FTUE_INITIALIZATION_DONE_KEY, 0) == 1;
}

void DesignAnalyticsManager::SetFTUEInitializationDone(bool done) {
    engine::Prefs::SetInt(FTUE_INITIALIZATION_DONE_KEY, done ? 1 : 0);
}

}  // namespace game
