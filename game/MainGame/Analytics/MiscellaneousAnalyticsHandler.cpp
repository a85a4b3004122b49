#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {
namespace {

void DesignEvent(const char* eventName) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->NamedParameterValueEvent(eventName, "type", "design");
}

}  // namespace

void MiscellaneousAnalyticsHandler::NetworkErrorPopupShowEvent() {
    DesignEvent(NETWORK_POPUP_SHOWN_EVENT);
}

void MiscellaneousAnalyticsHandler::NetworkErrorPopupRetryEvent() {
    DesignEvent(NETWORK_POPUP_RETRY_EVENT);
}

}  // namespace game
