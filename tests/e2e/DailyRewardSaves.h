#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/content/ContentFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"
#include "game/MainGame/Features/DailyReward/DailyRewardPlayerData.h"

/// Stores the daily reward of a player who claimed the first day of the
/// shipped first calendar on the date of clock (an ISO time of the game
/// clock in UTC, as `--clock` takes it): a start that day opens no calendar by
/// itself. For saves of scripts that are about something else.
inline void StoreDailyRewardClaimedOn(engine::PreferenceStore& store, const std::string& clock) {
    engine::DateTime now;
    engine::DateTime::TryParseIso8601(clock, now);
    const game::DailyRewardDataSO calendars = game::DailyRewardDataSO::Load(
        engine::ContentFolder(BLOOMVALE_SOURCE_CONTENT).Open(game::DailyRewardDataSO::kContentFile));
    game::DailyRewardPlayerData record(calendars.GetDailyRewardDataSet(0));
    record.lastClaimedDay = 1;
    record.lastClaimDate = engine::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0).ToString();
    store.SetString(game::PrefsKeys::DAILY_REWARD_PLAYER_DATA, engine::json::Write(record));
}
