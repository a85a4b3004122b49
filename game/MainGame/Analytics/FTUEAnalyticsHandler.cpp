/*
 * Sends first-time-user markers as events without parameters, either with the caller's text or
 * with a fixed name. OrderServed thins out its markers before handing them to FTUEEvent.
 */
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void FTUEAnalyticsHandler::FTUEEvent(const std::string& eventData) {
    AnalyticsEvent(eventData).Send();
}

void FTUEAnalyticsHandler::OrderServed(int count) {
    // Counts 1 to 10 pass, then 20, 30 and so on up to 100; 11 and 110 are dropped.
    if (count > 100 || (count > 10 && count % 10 != 0)) return;
    FTUEEvent("Order served_" + std::to_string(count));
}

void FTUEAnalyticsHandler::UsernameEntered() {
    AnalyticsEvent("User_Name_Entered").Send();
}

void FTUEAnalyticsHandler::NotEnoughCoinViewInteracted() {
    AnalyticsEvent("Not enough coins clicked").Send();
}

void FTUEAnalyticsHandler::GameOpen() {
    AnalyticsEvent("FTUE 2.0 - Game open").Send();
}

}  // namespace game
