#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"
#include "game/MainGame/Analytics/SessionData.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class AnalyticsCurrencyRangeFinder;

/// Counts the sessions and the play days in the analytics record and sends
/// the session and day milestones: "First_Open" on the first start, the
/// first session's play time on the second, the first and second days' play
/// time and "LevelProgressByDays" at day changes. Starts once per run when
/// its object first becomes active, after the game clock's day check and the
/// wallet; the minutes of a session are kept when the program quits.
class TimeBasedAnalyticsHandler final : public Manager<TimeBasedAnalyticsHandler> {
public:
    static constexpr const char* SessionDataKey = "PlayerSessionDataKey";

    engine::Weak<AnalyticsDataHandler>
        analyticsDataHandler;             // set by the scene; none: the one on this object
    engine::Event<int> onDayChangeEvent;  // the day count before the change
    SessionData sessionData;

    int PlayerDayCount() const;
    void SetPlayerDayCount(int count);  // into the loaded record, saved whole
    int PlayerSessionCount() const;
    void SetPlayerSessionCount(int count);
    /// The day start of the loaded record; "" before Init or when none is held.
    std::string GameStartTime() const;
    AnalyticsCurrencyRangeFinder* RangeFinder() const;

    void Init();
    void LoadSessionData();
    void UpdatePlayTime();
    void SetSessionStartTime();
    void SessionChange();
    void DayChange();
    void OnSessionEnd();

    static void TimeSpentInFirstSessionEvent(int minutes);
    static void TimeSpentInFirstDayEvent(int minutes);
    static void TimeSpentInSecondDayEvent(int minutes);
    // Design-only reports: {name}:{first}:{second}.
    static void LevelProgressByDays(const std::string& dayCount, const std::string& level);
    static void LevelProgressBySessions(const std::string& sessionCount, const std::string& level);
    static void MaxXPLevelByDays(const std::string& dayCount, const std::string& level);
    static void MaxXPLevelBySessions(const std::string& sessionCount, const std::string& level);
    static void MetaProgressByDays(const std::string& dayCount, const std::string& level);
    static void EnergySpentByDays(const std::string& dayCount, const std::string& spent);
    static void EnergySpentBySessions(const std::string& sessionCount, const std::string& spent);
    static void EnergySpentByLevels(const std::string& level, const std::string& spent);
    static void CoinsSpentByDays(const std::string& dayCount, const std::string& spent);
    static void CoinsSpentBySessions(const std::string& sessionCount, const std::string& spent);
    static void CoinsSpentByLevels(const std::string& level, const std::string& spent);
    static void GemsSpentByDays(const std::string& dayCount, const std::string& spent);
    static void GemsSpentBySessions(const std::string& sessionCount, const std::string& spent);
    static void GemsSpentByLevels(const std::string& level, const std::string& spent);

protected:
    void Awake() override;
    void OnApplicationQuit() override;  // OnSessionEnd

private:
    AnalyticsDataHandler* Data();
    int MinutesPlayed() const { return static_cast<int>(sessionData.totalMinutesPlayed); }
};

}  // namespace game
