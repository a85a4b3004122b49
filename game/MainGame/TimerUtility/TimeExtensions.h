#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"

namespace game {

/// The time helpers that go with the general Extensions: the saved-moment
/// form of a date and the compact duration text. Stateless.
class TimeExtensions final {
public:
    /// Seconds from 5 May 2022 00:00:00 to dateTime, rounded to a whole number
    /// with ties to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives
    /// -2). The kind is not looked at: the caller picks UTC or local.
    static double GetTotalSeconds(engine::DateTime dateTime);

    /// "1d 2h 3m", "2h 3m", "3m 4s" or "4s": the two or three largest parts,
    /// numbers without leading zeros.
    static std::string GetFormattedTime(engine::TimeSpan span);

    static engine::DateTime SavedMomentsOrigin() { return engine::DateTime(2022, 5, 5); }
};

}  // namespace game
