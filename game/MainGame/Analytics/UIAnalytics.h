#pragma once

namespace game {

/// Design events of the rate-us popup: shown, five stars, feedback. Each is
/// the rate-us event name followed by the answer, e.g. "RateUs:Displayed".
/// Program-wide, no state of its own.
class UIAnalytics final {
public:
    static constexpr const char* RATE_US_EVENT = "RateUs";

    static void RateUsShown();
    static void RateUsFiveStar();
    static void RateUsComplain();
};

}  // namespace game
