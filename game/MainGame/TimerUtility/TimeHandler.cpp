#include "game/MainGame/TimerUtility/TimeHandler.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {
namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return text;
}

}  // namespace

void TimeHandler::Start() {
    Init();
}

void TimeHandler::Init() {
    SetGameStartTime();
    StartCoroutine(TimerRoutine());
    OnLoadingDone();
}

void TimeHandler::SetGameStartTime() {
    isDayChanged_ = false;
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    if (saves == nullptr) {
        engine::Log::Error("TimeHandler: no GlobalDataSavingManager for the day check");
        return;
    }
    std::optional<AnalyticsDataSaveConfig> record = saves->GetAnalyticsDataSaveConfig();
    // No record yet: the first start after installation is no new day. The
    // analytics handler builds the record with today's date.
    if (!record.has_value()) return;
    // A day start left empty, or written in another form, counts once as a
    // new day: better one extra day than a real one swallowed.
    std::string today = TodayDateText();
    if (AnalyticsDataHandler::GameStartTimeOf(*record) == today) return;
    AnalyticsDataHandler::SetGameStartTime(*record, today);
    isDayChanged_ = true;
    saves->SaveAnalyticsDataSaveConfig(record);
}

void TimeHandler::StartDataResetRoutine() {
    StartCoroutine(TimerRoutine());
}

engine::DateTime TimeHandler::GetSessionStartTime() const {
    engine::DateTime start;
    if (TimeBasedAnalyticsHandler* analytics = TimeBasedAnalyticsHandler::Instance())
        engine::DateTime::TryParse(analytics->GameStartTime(), start);
    return start;
}

void TimeHandler::RaiseOnDayChange() {
    OnDayChangedEvent.Invoke();
}

std::string TimeHandler::TodayDateText() {
    return CustomTime::Now().Date().ToString();
}

int TimeHandler::SecondsUntilDayChange(engine::DateTime localNow, int bound) {
    engine::TimeSpan left = localNow.Date().AddDays(1) - localNow;
    double seconds = std::ceil(left.TotalSeconds());
    return seconds <= bound ? static_cast<int>(seconds) : 0;
}

engine::Routine TimeHandler::TimerRoutine() {
    int seconds = SecondsUntilDayChange(CustomTime::Now(), kDayChangeWatchSeconds);
    if (seconds <= 0) co_return;
    // One wait for the whole span: a wait per second would add a part of a
    // frame to every second.
    co_await engine::WaitRealSeconds(seconds);
    RaiseOnDayChange();
}

std::string TimeHandler::FormatRemainingTimeString(int seconds) {
    return FormatRemainingTimeString(engine::TimeSpan::FromSeconds(seconds));
}

std::string TimeHandler::FormatRemainingTimeString(engine::TimeSpan span) {
    if (span.Days() > 0) return TwoDigits(span.Days()) + "d : " + TwoDigits(span.Hours()) + "h";
    if (span.Hours() <= 0) return TwoDigits(span.Minutes()) + "m : " + TwoDigits(span.Seconds()) + "s";
    return TwoDigits(span.Hours()) + "h : " + TwoDigits(span.Minutes()) + "m";
}

}  // namespace game
