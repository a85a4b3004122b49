/*
 * Init carries the whole start: it loads both records, adds the last saved session's minutes to
 * the total, stamps the new start, then runs the session step and, on a new day, the day step. The
 * counts live in the analytics record behind Data(), the play time in sessionData, which is
 * written to the preferences when the session ends. Each step reads its count before Init raises
 * it, so 0 marks the first start or the first day.
 */
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {
namespace {

// A moment kept as text; the minimum for a text that does not read.
engine::DateTime Moment(const std::string& text) {
    engine::DateTime moment;
    return engine::DateTime::TryParse(text, moment) ? moment : engine::DateTime::MinValue();
}

void TwoTexts(const char* name, const std::string& first, const std::string& second) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join(name, {first, second}));
}

}  // namespace

void TimeBasedAnalyticsHandler::Awake() {
    Manager::Awake();
    if (!IsRegisteredInstance()) return;
    Init();
}

void TimeBasedAnalyticsHandler::Init() {
    // Resolves the link first: PlayerSessionCount and PlayerDayCount read it directly and answer 0
    // while it is empty.
    AnalyticsDataHandler* data = Data();
    data->LoadData();
    data->Init();
    LoadSessionData();
    // Must come before SetSessionStartTime, which overwrites the start that this subtraction
    // needs.
    UpdatePlayTime();
    SetSessionStartTime();
    SessionChange();
    // Raised after SessionChange, which must still see the old count: 0 at the first start, 1 at
    // the second.
    SetPlayerSessionCount(PlayerSessionCount() + 1);
    TimeHandler* clock = TimeHandler::Instance();
    // Without a clock the day is taken as unchanged, and the day count stays.
    if (clock == nullptr || !clock->IsDayChanged()) return;
    DayChange();
    SetPlayerDayCount(PlayerDayCount() + 1);
}

void TimeBasedAnalyticsHandler::LoadSessionData() {
    // A damaged record is logged and kept aside, and a new one takes its place.
    sessionData =
        engine::json::ReadOr<SessionData>(engine::Prefs::GetString(SessionDataKey, ""), {}, SessionDataKey);
}

void TimeBasedAnalyticsHandler::UpdatePlayTime() {
    const engine::DateTime end = Moment(sessionData.lastSessionEndTime);
    const engine::DateTime start = Moment(sessionData.lastSessionStartTime);
    // A session saved as 10:00 to 10:25 adds 25 minutes; a new record has the minimum at both ends
    // and adds 0. The sum stays in memory until the session ends, so a run that stops without
    // saving leaves the old record, and the next start works from the same total without counting
    // that session twice.
    sessionData.totalMinutesPlayed += (end - start).TotalMinutes();
}

void TimeBasedAnalyticsHandler::SetSessionStartTime() {
    sessionData.lastSessionStartTime = engine::Clock::LocalNow().ToString();
}

void TimeBasedAnalyticsHandler::SessionChange() {
    const int sessions = PlayerSessionCount();
    if (sessions == 0) {
        MiscellaneousAnalyticsHandler::FirstOpenEvent();
        return;
    }
    // At the second start the total holds the first session, if it was saved, because
    // UpdatePlayTime has already run. The cast in MinutesPlayed drops the fraction: 25.9 is sent
    // as 25.
    if (sessions == 1) TimeSpentInFirstSessionEvent(MinutesPlayed());
    AnalyticsDataHandler* data = Data();
    // The first start has returned above, so this clears the span left by an earlier session.
    data->sessionAnalyticsData.ResetData();
    data->SaveData();
}

void TimeBasedAnalyticsHandler::DayChange() {
    const int days = PlayerDayCount();
    // The first day has no earlier day to report; Init still raises the count to 1 afterwards.
    if (days == 0) return;
    if (days == 1) TimeSpentInFirstDayEvent(MinutesPlayed());
    if (days == 2) TimeSpentInSecondDayEvent(MinutesPlayed());
    LevelProgressByDays(std::to_string(days), std::to_string(DataManager::ExperienceLevel()));
    AnalyticsDataHandler* data = Data();
    data->dayAnalyticsData.ResetData();
    data->SaveData();
    // Listeners run with the day span already reset and saved, while PlayerDayCount still gives
    // the old count.
    onDayChangeEvent.Invoke(days);
}

void TimeBasedAnalyticsHandler::OnSessionEnd() {
    sessionData.lastSessionEndTime = engine::Clock::LocalNow().ToString();
    // The saved total leaves this session out; the next start's UpdatePlayTime adds it from the
    // two moments saved beside it.
    engine::Prefs::SetString(SessionDataKey, engine::json::Write(sessionData));
}

void TimeBasedAnalyticsHandler::OnApplicationQuit() {
    OnSessionEnd();
}

// Tries the link, then this object, then adds a component, and keeps the result in the link, so
// callers use it without a null check.
AnalyticsDataHandler* TimeBasedAnalyticsHandler::Data() {
    if (AnalyticsDataHandler* data = analyticsDataHandler.Get()) return data;
    AnalyticsDataHandler* data = GetComponent<AnalyticsDataHandler>();
    if (data == nullptr) data = &gameObject().AddComponent<AnalyticsDataHandler>();
    analyticsDataHandler = data;
    return data;
}

int TimeBasedAnalyticsHandler::PlayerDayCount() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? data->analyticsDataSaveConfig.playerDayCount : 0;
}

void TimeBasedAnalyticsHandler::SetPlayerDayCount(int count) {
    AnalyticsDataHandler* data = Data();
    data->analyticsDataSaveConfig.playerDayCount = count;
    data->SaveData();
}

int TimeBasedAnalyticsHandler::PlayerSessionCount() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? data->analyticsDataSaveConfig.playerSessionCount : 0;
}

void TimeBasedAnalyticsHandler::SetPlayerSessionCount(int count) {
    AnalyticsDataHandler* data = Data();
    data->analyticsDataSaveConfig.playerSessionCount = count;
    data->SaveData();
}

std::string TimeBasedAnalyticsHandler::GameStartTime() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? AnalyticsDataHandler::GameStartTimeOf(data->analyticsDataSaveConfig) : "";
}

AnalyticsCurrencyRangeFinder* TimeBasedAnalyticsHandler::RangeFinder() const {
    return AnalyticsCurrencyRangeFinder::Instance();
}

// The report gets the range the minutes fall in, not the minutes themselves; the two day reports
// below do the same.
void TimeBasedAnalyticsHandler::TimeSpentInFirstSessionEvent(int minutes) {
    MiscellaneousAnalyticsHandler::TimeSpentInFirstSessionEvent(
        AnalyticsCurrencyRangeFinder::GetRangeOfTimeInMinutes(minutes));
}

void TimeBasedAnalyticsHandler::TimeSpentInFirstDayEvent(int minutes) {
    MiscellaneousAnalyticsHandler::TimeSpentInFirstDayEvent(
        AnalyticsCurrencyRangeFinder::GetRangeOfTimeInMinutes(minutes));
}

void TimeBasedAnalyticsHandler::TimeSpentInSecondDayEvent(int minutes) {
    MiscellaneousAnalyticsHandler::TimeSpentInSecondDayEvent(
        AnalyticsCurrencyRangeFinder::GetRangeOfTimeInMinutes(minutes));
}

void TimeBasedAnalyticsHandler::LevelProgressByDays(const std::string& dayCount, const std::string& level) {
    TwoTexts("LevelProgressByDays", dayCount, level);
}
// From here down, each method passes its literal name and both texts to TwoTexts unchanged. The
// first text is the day count, session count or level that the report is grouped by, the second
// the level or amount.
void TimeBasedAnalyticsHandler::LevelProgressBySessions(const std::string& a, const std::string& b) {
    TwoTexts("LevelProgressBySessions", a, b);
}
void TimeBasedAnalyticsHandler::MaxXPLevelByDays(const std::string& a, const std::string& b) {
    TwoTexts("MaxXPLevelByDays", a, b);
}
void TimeBasedAnalyticsHandler::MaxXPLevelBySessions(const std::string& a, const std::string& b) {
    TwoTexts("MaxXPLevelBySessions", a, b);
}
void TimeBasedAnalyticsHandler::MetaProgressByDays(const std::string& a, const std::string& b) {
    TwoTexts("MetaProgressByDays", a, b);
}
void TimeBasedAnalyticsHandler::EnergySpentByDays(const std::string& a, const std::string& b) {
    TwoTexts("EnergySpentByDays", a, b);
}
void TimeBasedAnalyticsHandler::EnergySpentBySessions(const std::string& a, const std::string& b) {
    TwoTexts("EnergySpentBySessions", a, b);
}
void TimeBasedAnalyticsHandler::EnergySpentByLevels(const std::string& a, const std::string& b) {
    TwoTexts("EnergySpentByLevels", a, b);
}
void TimeBasedAnalyticsHandler::CoinsSpentByDays(const std::string& a, const std::string& b) {
    TwoTexts("CoinsSpentByDays", a, b);
}
void TimeBasedAnalyticsHandler::CoinsSpentBySessions(const std::string& a, const std::string& b) {
    TwoTexts("CoinsSpentBySessions", a, b);
}
void TimeBasedAnalyticsHandler::CoinsSpentByLevels(const std::string& a, const std::string& b) {
    TwoTexts("CoinsSpentByLevels", a, b);
}
void TimeBasedAnalyticsHandler::GemsSpentByDays(const std::string& a, const std::string& b) {
    TwoTexts("GemsSpentByDays", a, b);
}
void TimeBasedAnalyticsHandler::GemsSpentBySessions(const std::string& a, const std::string& b) {
    TwoTexts("GemsSpentBySessions", a, b);
}
void TimeBasedAnalyticsHandler::GemsSpentByLevels(const std::string& a, const std::string& b) {
    TwoTexts("GemsSpentByLevels", a, b);
}

}  // namespace game
