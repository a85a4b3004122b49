#include "game/MainGame/Analytics/UIAnalytics.h"

#include <string>

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {
namespace {

void RateUsEvent(const char* answer) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->NamedParameterValueEvent(std::string(UIAnalytics::RATE_US_EVENT) + answer, "type",
                                            "design");
}

}  // namespace

void UIAnalytics::RateUsShown() {
    RateUsEvent(":Displayed");
}

void UIAnalytics::RateUsFiveStar() {
    RateUsEvent(":FiveStar");
}

void UIAnalytics::RateUsComplain() {
    RateUsEvent(":Feedback");
}

}  // namespace game
