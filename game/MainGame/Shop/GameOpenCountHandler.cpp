/*
 * Counts play days by comparing calendar dates, not elapsed hours. Awake runs Init on the
 * registered instance only; Init reads the saved record, adds today when it is due and writes the
 * record back.
 */
#include "game/MainGame/Shop/GameOpenCountHandler.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

void GameOpenCountHandler::Awake() {
    Manager<GameOpenCountHandler>::Awake();
    if (IsRegisteredInstance()) Init();
    OnLoadingDone();
}

void GameOpenCountHandler::Init() {
    const engine::DateTime now = CustomTime::Now();
    if (!engine::Prefs::HasKey(kKey) || !engine::json::TryRead(engine::Prefs::GetString(kKey, ""), record)) {
        if (engine::Prefs::HasKey(kKey)) engine::Log::Warning("Play-day count does not read; counting anew");
        record = {now.ToString(), 0};
        engine::Prefs::SetString(kKey, engine::json::Write(record));
        return;
    }
    // Starts at 23:50 and 00:10 fall on two dates and add one; a clock set back adds nothing.
    engine::DateTime last;
    // An unreadable moment counts as an earlier day, so today is counted once.
    if (engine::DateTime::TryParse(record.lastActiveTime, last) && !(now.Date() > last.Date())) return;
    record.lastActiveTime = now.ToString();
    record.totalDaysCount += 1;
    engine::Prefs::SetString(kKey, engine::json::Write(record));
}

}  // namespace game
