/*
 * Checks how a weekly schedule turns into a dated run, and how a stored record follows that run.
 * Schedule and May supply the inputs. Compute is tried alone against a table of moments, then
 * SetDateTimeAccordingToData is driven through the fixture's Run, whose callbacks count renewals
 * and saves. Those counters belong to the fixture, so they add up over the calls within one test
 * and start at zero in the next.
 */
#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::DateTime;
using engine::DayOfWeek;

// 6 May 2024 is a Monday.
DateTime May(int day, int hour, int minute = 0) {
    return DateTime(2024, 5, day, hour, minute);
}

// Offset and duration are in hours, the offset counted from midnight of the start day: Monday with
// 30 and 10 runs from Tuesday 06:00 to Tuesday 16:00.
EventActivateData Schedule(DayOfWeek day, float offset, float duration) {
    EventActivateData data;
    data.isEnable = true;
    data.startDay = day;
    data.startOffset = offset;
    data.duration = duration;
    return data;
}

TEST(WeeklyEventWindowTest, TheRunThatCoversNowOrElseTheNextOne) {
    struct Case {
        const char* what;
        float offset, duration;
        DateTime now, start, end;
    } cases[] = {
        {"before today's start", 10, 48, May(6, 9), May(6, 10), May(8, 10)},
        {"inside today's run", 10, 48, May(6, 12), May(6, 10), May(8, 10)},
        {"last start still covers now", 10, 48, May(7, 23), May(6, 10), May(8, 10)},
        {"last run over: next week's", 10, 48, May(8, 11), May(13, 10), May(15, 10)},
        {"today's short run is over", 10, 5, May(6, 16), May(13, 10), May(13, 15)},
        {"the end moment itself is over", 10, 5, May(6, 15), May(13, 10), May(13, 15)},
        {"a whole week's run never ends", 0, 168, May(10, 5), May(6, 0), May(13, 0)},
        // An offset of a day or more starts the run on a later weekday, taken literally.
        {"offset past midnight, before it", 30, 10, May(6, 2), May(7, 6), May(7, 16)},
        {"offset past midnight, inside it", 30, 10, May(7, 8), May(7, 6), May(7, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeeklyEventWindow window =
            WeeklyEventWindow::Compute(Schedule(DayOfWeek::Monday, c.offset, c.duration), c.now);
        EXPECT_EQ(window.start.ToString(), c.start.ToString());
        EXPECT_EQ(window.end.ToString(), c.end.ToString());
    }
}

struct Record {
    DateTime eventStartTime;
    int points = 0;
};

class SetDateTimeAccordingToDataTest : public ::testing::Test {
protected:
    WeeklyEventWindow Run(Record& record, DateTime now, bool underWay) {
        // The window is always Monday 10:00 for 48 hours, so a test varies just the record, the
        // moment and whether a run is under way.
        return SetDateTimeAccordingToData<Record>(
            Schedule(DayOfWeek::Monday, 10, 48), now, record, underWay,
            [this](Record& old) {
                ++renewals;
                old = Record{};
            },
            [this] { ++saves; });
    }
    int renewals = 0;
    int saves = 0;
};

TEST_F(SetDateTimeAccordingToDataTest, ARunUnderWayKeepsItsStartHoweverOldAndSavesNothing) {
    Record record{May(6, 10) - engine::TimeSpan::FromDays(21), 40};
    WeeklyEventWindow window = Run(record, May(8, 11), true);
    EXPECT_EQ(window.start, May(6, 10) - engine::TimeSpan::FromDays(21));
    EXPECT_EQ(window.end, window.start + engine::TimeSpan::FromHours(48));  // in the past: the event ends it
    EXPECT_EQ(record.points, 40);
    // Neither counter ever goes down, so a zero sum means both are zero.
    EXPECT_EQ(renewals + saves, 0);
}

TEST_F(SetDateTimeAccordingToDataTest, ANewWeekRenewsTheRecordAndTheSameWeekKeepsIt) {
    Record record{May(6, 10), 40};
    Run(record, May(7, 9), false);  // the same run as the record's
    EXPECT_EQ(record.points, 40);
    EXPECT_EQ(renewals, 0);
    EXPECT_EQ(saves, 1);

    Run(record, May(13, 12), false);  // next week's run
    EXPECT_EQ(renewals, 1);
    // The renewal callback blanks the whole record, start time included. The new start therefore
    // has to be written after the renewal, or the next check would find an empty date.
    EXPECT_EQ(record.points, 0);
    EXPECT_EQ(record.eventStartTime, May(13, 10));
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace game
