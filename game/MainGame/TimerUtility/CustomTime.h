#pragma once
#include <cstdint>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"

namespace game {

/// The game clock. It takes the UTC time once from the time server at
/// start-up (ServerDateTimeHandler) and from then on advances it by the
/// device's monotonic clock since boot, so a player who moves the device's
/// clock moves no timer. Local time adds the zone offset stored on first use.
/// Static, one for the process; the time taken is cleared on a game restart,
/// which synchronises again.
class CustomTime final {
public:
    static constexpr const char* userTimeZoneOffsetKey = "UserTimeZoneOffset";

    /// The server's UTC time when it answered; the zero date until then.
    static inline engine::DateTime startTime{};
    /// Whole monotonic seconds since boot when the server answered; 0 until then.
    static inline std::int64_t startTick = 0;
    /// The zone's standard offset, stored once; minus one tick while none is stored.
    static inline PersistantVariable<engine::TimeSpan> userTimeZoneOffSet{userTimeZoneOffsetKey,
                                                                          engine::TimeSpan(-1)};

    /// The game's UTC time, in whole seconds past the synchronisation. Every
    /// reader comes after the start-up's time-server step: before it, this
    /// is the zero date plus the device's uptime.
    static engine::DateTime UtcNow();
    /// UtcNow plus the offset stored on the first call after installation:
    /// the zone's standard offset, daylight saving left out, never refreshed.
    static engine::DateTime Now();

    static void SetTickTime();  // startTick := the monotonic seconds now
    /// The device's monotonic clock since boot, sleep included, in whole seconds.
    static std::int64_t GetCurrentSystemTickTime();

private:
    static void RegisterResetOnce();
};

}  // namespace game
