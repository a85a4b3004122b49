/*
 * Derives UTC time by adding the monotonic seconds elapsed since startTick to startTime, and local
 * time by adding a stored zone offset to that. The two start values must describe the same moment,
 * so whoever sets startTime calls SetTickTime right after it. While the debug utility is active,
 * or when the calculation throws, the device's own clock answers instead.
 */
#include "game/MainGame/TimerUtility/CustomTime.h"

#include <exception>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

engine::DateTime CustomTime::UtcNow() {
    if (DebugUtilityHandler::IsActive()) return engine::Clock::UtcNow();
    try {
        // With startTick 500 and a reading of 620, the result is startTime plus 120 seconds.
        std::int64_t seconds = GetCurrentSystemTickTime() - startTick;
        return engine::DateTime::SpecifyKind(startTime.AddTicks(seconds * engine::TimeSpan::TicksPerSecond),
                                             engine::DateTimeKind::Utc);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("CustomTime UtcNow Exception : ") + error.what());
        return engine::Clock::UtcNow();
    }
}

engine::DateTime CustomTime::Now() {
    if (DebugUtilityHandler::IsActive()) return engine::Clock::LocalNow();
    try {
        engine::DateTime utc = UtcNow();
        engine::TimeSpan offset = userTimeZoneOffSet.Value();
        // Minus one tick marks an offset not stored yet, which leaves zero free as a real offset.
        if (offset == engine::TimeSpan(-1)) {
            offset = engine::Clock::StandardUtcOffset();
            userTimeZoneOffSet.SetValue(offset);
        }
        return engine::DateTime::SpecifyKind(utc + offset, engine::DateTimeKind::Local);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("CustomTime Now Exception : ") + error.what());
        return engine::Clock::LocalNow();
    }
}

void CustomTime::SetTickTime() {
    RegisterResetOnce();
    startTick = GetCurrentSystemTickTime();
}

std::int64_t CustomTime::GetCurrentSystemTickTime() {
    // Integer division drops the fraction: 12999 ms counts as 12 s.
    return engine::Clock::MonotonicMillisSinceBoot() / 1000;
}

void CustomTime::RegisterResetOnce() {
    // The static local runs its initialiser once, so repeated synchronisations register a single
    // reset.
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            startTime = engine::DateTime();
            startTick = 0;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace game
