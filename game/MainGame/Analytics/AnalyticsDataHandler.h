#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Analytics/CurrencyDataContainer.h"
#include "game/MainGame/DataManagement/Records/AnalyticsDataSaveConfig.h"

namespace game {

/// Keeps the analytics record: loads it once at start (made from the six
/// keys of older versions when none is saved yet), holds the spend counted
/// per day, per session and for the install, and counts every drop of the
/// wallet's "Energy", "Coin" and "Gem". Sits on the counters' object;
/// TimeBasedAnalyticsHandler starts it.
class AnalyticsDataHandler final : public engine::Behaviour {
public:
    static constexpr const char* DAY_ANALYTICS_DATA_KEY = "DayAnalyticsDataKey";
    static constexpr const char* SESSION_ANALYTICS_DATA_KEY = "SessionAnalyticsDataKey";
    static constexpr const char* LEVEL_ANALYTICS_DATA_KEY = "LevelAnalyticsDataKey";
    static constexpr const char* PLAYER_DAY_COUNT = "PlayerDayCount";
    static constexpr const char* PLAYER_SESSION_COUNT = "PlayerSessionCount";
    static constexpr const char* GAME_START_TIME = "GameStartTime";

    // The counted spans, set by the scene builder with the ids to count;
    // replaced by the saved ones when the record holds them.
    CurrencyDataContainer dayAnalyticsData;
    CurrencyDataContainer sessionAnalyticsData;
    CurrencyDataContainer levelAnalyticsData;
    AnalyticsDataSaveConfig analyticsDataSaveConfig;  // the record as loaded at start, then as written

    /// The saved record; when there is none, one made from the older keys,
    /// which are erased. Not written here: the first counter write stores it.
    void LoadData();
    void Init();      // listens to the wallet's "Energy", "Coin" and "Gem"
    void SaveData();  // the three spans into the loaded record, written whole

    // Wallet listeners: a drop (new below old) is added to all three spans of the saved record.
    void AddEnergyData(int oldValue, int newValue);
    void AddCoinsData(int oldValue, int newValue);
    void AddGemsData(int oldValue, int newValue);

    // The record's own fields, for the game clock's day check.
    static std::string GameStartTimeOf(const AnalyticsDataSaveConfig& record);
    static void SetGameStartTime(AnalyticsDataSaveConfig& record, const std::string& dayStart);

protected:
    void OnDestroy() override;  // stops listening

private:
    static AnalyticsDataSaveConfig Migrated();
    void AddSpend(const char* currencyId, int oldValue, int newValue);

    bool listening_ = false;
};

}  // namespace game
