#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The game's side of the second analytics service (design events, one id
/// each), and the first-run flag kept in the preference store so the
/// first-start markers are sent once per install. Initialises the service
/// when it wakes, then sends the first-start markers. One per run, on the
/// persistent objects; the static members work without it.
class DesignAnalyticsManager final : public Manager<DesignAnalyticsManager> {
public:
    static constexpr const char* PREFS_KEY = "IsFTUEInitializationDone";
    static constexpr const char* FTUE_INITIALIZATION_DONE_KEY = PREFS_KEY;
    static constexpr const char* GAME_START_EVENT = "Game Start";
    static constexpr const char* LOADING_START_EVENT = "Loading_start";

    /// The stored flag: 1 = done; anything else (or none) = not done.
    static bool IsFTUEInitializationDone();
    static void SetFTUEInitializationDone(bool done);

    /// Straight to the service, whatever the switch says; also a log line.
    static void LogDesignEvent(const std::string& eventName);
    /// On a first run: "Game Start" to the service, then the "Loading_start" marker.
    static void LOG_FTUE_GAME_START();

protected:
    void Awake() override;
};

}  // namespace game
