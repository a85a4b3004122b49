/*
 * Composes event names and sends them at once, the rate-us ones as a shared prefix plus a suffix,
 * the shop one with its location joined in.
 */
#include "game/MainGame/Analytics/UIAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void UIAnalytics::RateUsShown() {
    // Sends "Rate_Us:Displayed"; the std::string in the middle is what lets + join the literals.
    AnalyticsEvent("" + std::string(RATE_US_EVENT_NAME) + ":Displayed").Send();
}

void UIAnalytics::RateUsFiveStar() {
    AnalyticsEvent("" + std::string(RATE_US_EVENT_NAME) + ":FiveStar").Send();
}

void UIAnalytics::RateUsComplain() {
    AnalyticsEvent("" + std::string(RATE_US_EVENT_NAME) + ":Feedback").Send();
}

void UIAnalytics::Shop_Displayed(const std::string& location) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join("Shop_Displayed", {location}));
}

}  // namespace game
