#pragma once
#include <string>

namespace game {

/// The Balloon Rise event's start, milestones and collected balloons.
/// Program-wide, no state of its own.
class BalloonRiseAnalytics final {
public:
    static void BalloonFlight_Started(int levelNo);
    static void BalloonFlight_Milestone_Completed(int milestoneNo, int levelNo);
    static void BalloonFlight_Balloon_Collected(const std::string& itemId);
};

}  // namespace game
