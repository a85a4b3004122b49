#include "game/MainGame/TimerUtility/TimeExtensions.h"

#include <cstdint>

namespace game {

double TimeExtensions::GetTotalSeconds(engine::DateTime dateTime) {
    // Rounded on the whole ticks, so the tie rule does not depend on the
    // floating-point rounding mode or on a double's precision.
    const std::int64_t perSecond = engine::TimeSpan::TicksPerSecond;
    std::int64_t ticks = (dateTime - SavedMomentsOrigin()).Ticks();
    std::int64_t whole = ticks / perSecond;
    std::int64_t rest = ticks % perSecond;
    if (rest < 0) {  // floor division, so rest lies in [0, perSecond)
        rest += perSecond;
        --whole;
    }
    if (2 * rest > perSecond || (2 * rest == perSecond && whole % 2 != 0)) ++whole;
    return static_cast<double>(whole);
}

std::string TimeExtensions::GetFormattedTime(engine::TimeSpan span) {
    auto text = [](int value) { return std::to_string(value); };
    if (span.Days() > 0)
        return text(span.Days()) + "d " + text(span.Hours()) + "h " + text(span.Minutes()) + "m";
    if (span.Hours() > 0) return text(span.Hours()) + "h " + text(span.Minutes()) + "m";
    if (span.Minutes() > 0) return text(span.Minutes()) + "m " + text(span.Seconds()) + "s";
    return text(span.Seconds()) + "s";
}

}  // namespace game
