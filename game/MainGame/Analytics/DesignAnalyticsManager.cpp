/*
 * Starts the design service, forwards ids to it, and sends the first-start markers for as long as
 * the stored flag is not 1.
 */
#include "game/MainGame/Analytics/DesignAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/DesignAnalyticsService.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"

namespace game {

void DesignAnalyticsManager::Awake() {
    Manager<DesignAnalyticsManager>::Awake();
    if (!IsRegisteredInstance()) return;
    // Comes before the markers, because the first of them goes straight to the service.
    engine::DesignAnalyticsService::Current().Initialize();
    LOG_FTUE_GAME_START();
}

bool DesignAnalyticsManager::IsFTUEInitializationDone() {
    return engine::Prefs::GetInt(PREFS_KEY, 0) == 1;
}

void DesignAnalyticsManager::SetFTUEInitializationDone(bool done) {
    engine::Prefs::SetInt(PREFS_KEY, done ? 1 : 0);
}

void DesignAnalyticsManager::LogDesignEvent(const std::string& eventName) {
    engine::DesignAnalyticsService::Current().AddDesignEvent(eventName);
    engine::Log::Info("[DesignAnalytics] " + eventName);
}

// Reads the flag but does not set it, so the markers are sent again on each call until
// SetFTUEInitializationDone(true) has run.
void DesignAnalyticsManager::LOG_FTUE_GAME_START() {
    if (IsFTUEInitializationDone()) return;
    LogDesignEvent(GAME_START_EVENT);
    FTUEAnalyticsHandler::FTUEEvent(LOADING_START_EVENT);
}

}  // namespace game
