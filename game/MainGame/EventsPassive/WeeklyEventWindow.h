#pragma once
#include <functional>

#include "engine/clock/DateTime.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"

namespace game {

/// The start and end of one run of a weekly event, in the game clock's local
/// time. Not saved: each handler works it out again at every start from its
/// schedule (EventActivateData) and its saved record.
struct WeeklyEventWindow {
    engine::DateTime start;
    engine::DateTime end;

    /// The run that covers now, or else the next one: the calendar part of
    /// the weekly routine, with no saved record involved. Offsets of a day or
    /// more are taken literally (the run starts on a later weekday).
    static WeeklyEventWindow Compute(const EventActivateData& data, engine::DateTime now);
};

/// The weekly routine every weekly event handler runs once at its start,
/// after loading its record. When runUnderWay (the handler's own test on the
/// record: joined or started, and not ended) the record's run is kept, however
/// old its start, and nothing is saved. Otherwise the window is computed; a
/// start that differs from the record's eventStartTime means a new run, and
/// renew replaces the record as that event does; then the record takes the
/// start and save writes it. The saved start carries no time zone, so it
/// reads back as the same moment whatever the device's zone does meanwhile.
template <class Record>
WeeklyEventWindow SetDateTimeAccordingToData(const EventActivateData& data, engine::DateTime now,
                                             Record& record, bool runUnderWay,
                                             const std::function<void(Record&)>& renew,
                                             const std::function<void()>& save) {
    if (runUnderWay) {
        engine::DateTime start = record.eventStartTime;
        return WeeklyEventWindow{start, start.AddHours(data.duration)};
    }
    WeeklyEventWindow window = WeeklyEventWindow::Compute(data, now);
    engine::DateTime start = engine::DateTime::SpecifyKind(window.start, engine::DateTimeKind::Unspecified);
    if (record.eventStartTime != start && renew) renew(record);
    record.eventStartTime = start;
    if (save) save();
    return window;
}

}  // namespace game
