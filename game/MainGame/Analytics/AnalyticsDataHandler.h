#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/DataManagement/Records/AnalyticsDataSaveConfig.h"

namespace game {

/// Loads the analytics record once at start and writes it back whole. Builds
/// the record from the six keys of older versions when none is saved yet.
/// Sits on the analytics manager's object; TimeBasedAnalyticsHandler calls it.
/// For now it keeps the spend containers as they are stored; the currency
/// counting fills them in.
class AnalyticsDataHandler final : public engine::Behaviour {
public:
    static constexpr const char* DAY_ANALYTICS_DATA_KEY = "DayAnalyticsDataKey";
    static constexpr const char* SESSION_ANALYTICS_DATA_KEY = "SessionAnalyticsDataKey";
    static constexpr const char* LEVEL_ANALYTICS_DATA_KEY = "LevelAnalyticsDataKey";
    static constexpr const char* PLAYER_DAY_COUNT = "PlayerDayCount";
    static constexpr const char* PLAYER_SESSION_COUNT = "PlayerSessionCount";
    static constexpr const char* GAME_START_TIME = "GameStartTime";

    AnalyticsDataSaveConfig analyticsDataSaveConfig;  // the record as loaded at start, then as written

    /// The saved record; when there is none, one made from the older keys,
    /// which are erased. Not written here: the first counter write stores it.
    void LoadData();
    void SaveData();  // analyticsDataSaveConfig, whole

    // The record's own fields. A missing or mistyped field reads as 0 or "".
    static std::string GameStartTimeOf(const AnalyticsDataSaveConfig& record);
    static void SetGameStartTime(AnalyticsDataSaveConfig& record, const std::string& dayStart);
    static int CounterOf(const AnalyticsDataSaveConfig& record, const char* field);
    static void SetCounter(AnalyticsDataSaveConfig& record, const char* field, int value);

private:
    static AnalyticsDataSaveConfig Migrated();
};

}  // namespace game
