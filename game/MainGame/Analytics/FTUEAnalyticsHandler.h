#pragma once
#include <string>

namespace game {

/// The first-time-user funnel events: one named step each, sent through the
/// AnalyticsManager. Callers decide whether the player is still in the first
/// session (DesignAnalyticsManager::IsFTUEInitializationDone). Program-wide,
/// no state of its own.
class FTUEAnalyticsHandler final {
public:
    /// Sends `eventName` as a first-time-user step; nothing when there is no analytics manager.
    static void FTUEEvent(const std::string& eventName);
    /// A served-orders milestone: the event "Order served_{count}".
    static void OrderServed(int count);
};

}  // namespace game
