#pragma once
#include <functional>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Decides once per start whether a new local day has begun since the last
/// start (IsDayChanged), and raises OnDayChangedEvent when the local day
/// changes within the first half hour of the run. The day start is kept in
/// the analytics record. Comes after the time-server step and before the
/// analytics handler in the start-up list; one for the whole run.
class TimeHandler final : public Manager<TimeHandler> {
public:
    using OnDayChanged = std::function<void()>;
    /// Raised once, at the local midnight, when that comes within
    /// kDayChangeWatchSeconds of the start; cleared on a restart.
    static inline engine::StaticEvent<> OnDayChangedEvent;

    static constexpr int kDayChangeWatchSeconds = 1800;

    /// True when this start's check found a new local day; kept for the whole run.
    bool IsDayChanged() const { return isDayChanged_; }

    void Init();                   // SetGameStartTime, the day-change watch, loading done
    void SetGameStartTime();       // the day check; writes the record only on a new day
    void StartDataResetRoutine();  // starts the day-change watch again
    /// The analytics record's day start as a date; the zero date when unreadable.
    engine::DateTime GetSessionStartTime() const;
    static void RaiseOnDayChange();

    /// The text the day start is kept as: today's local game date at midnight,
    /// in the invariant form ("05/05/2022 00:00:00"). Only equality is used.
    static std::string TodayDateText();
    /// Whole seconds from now until the next local midnight when that is at
    /// most bound seconds away; 0 otherwise.
    static int SecondsUntilDayChange(engine::DateTime localNow, int bound);

    /// "01d : 01h" with days, "01h : 02m" with hours, else "00m : 59s".
    static std::string FormatRemainingTimeString(int seconds);
    static std::string FormatRemainingTimeString(engine::TimeSpan span);

protected:
    void Start() override;  // Init

private:
    engine::Routine TimerRoutine();

    bool isDayChanged_ = false;
};

}  // namespace game
