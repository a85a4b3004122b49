#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"

#include "engine/clock/TimeSpan.h"

namespace game {

WeeklyEventWindow WeeklyEventWindow::Compute(const EventActivateData& data, engine::DateTime now) {
    const int today = static_cast<int>(now.DayOfWeek());
    const int daysToStart = (static_cast<int>(data.startDay) - today + 7) % 7;
    int offsetDays = 0;
    bool running = false;
    if (daysToStart == 0) {
        const double hours = static_cast<double>(now.TimeOfDay().Ticks()) /
                             static_cast<double>(engine::TimeSpan::TicksPerHour);
        const float endHour = data.startOffset + data.duration;  // single precision, as authored
        running = hours >= data.startOffset && hours < endHour;
    } else {
        const int back = -(7 - daysToStart);  // to the last start day, -6..-1
        engine::DateTime lastStart = now.AddDays(back).Date().AddHours(data.startOffset);
        running = now < lastStart.AddHours(data.duration);  // last week's run still covers now
        offsetDays = running ? back : daysToStart;
    }
    engine::DateTime start = now.AddDays(offsetDays).Date().AddHours(data.startOffset);
    engine::DateTime end;
    if (running) {
        // Only offsets of a day or more can put the start after now or the end before it.
        if (start > now) start = start.AddDays(-7);
        end = start.AddHours(data.duration);
        if (end < now) end = end.AddDays(7);
    } else {
        if (offsetDays == 0 && start < now) start = start.AddDays(7);  // today's run is over
        end = start.AddHours(data.duration);
    }
    return WeeklyEventWindow{start, end};
}

}  // namespace game
