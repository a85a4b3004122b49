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

void MiscellaneousAnalyticsHandler::PlayButtonClickEvent(int sessionNo, int levelNo, int xpLevelNo,
                                                         const std::string& coinRange,
                                                         const std::string& gemRange,
                                                         const std::string& energyRange) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    const std::string values = std::to_string(sessionNo) + ":" + std::to_string(levelNo) + ":" +
                               std::to_string(xpLevelNo) + ":" + coinRange + ":" + gemRange + ":" +
                               energyRange;
    analytics->NamedParameterValueEvent(PLAY_BUTTON_CLICK_EVENT, "values", values);
}

}  // namespace game
