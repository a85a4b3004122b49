#pragma once

namespace game {

/// The design-analytics switches that outlive a session. For now only the
/// first-time initialisation flag, kept in the preference store so the
/// first-start funnel is sent once per install. Program-wide, no state of its own.
class DesignAnalyticsManager final {
public:
    static constexpr const char* FTUE_INITIALIZATION_DONE_KEY = "IsFTUEInitializationDone";

    /// The stored flag: 1 = done; anything else (or none) = not done.
    static bool IsFTUEInitializationDone();
    static void SetFTUEInitializationDone(bool done);
};

}  // namespace game
