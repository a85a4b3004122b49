#pragma once
#include <string>

namespace game {

/// The rate-us popup's answers and the shop's display place.
/// Program-wide, no state of its own.
class UIAnalytics final {
public:
    static constexpr const char* RATE_US_EVENT_NAME = "Rate_Us";

    static void RateUsShown();
    static void RateUsFiveStar();
    static void RateUsComplain();
    /// second service only
    static void Shop_Displayed(const std::string& location);
};

}  // namespace game
