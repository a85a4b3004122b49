#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Events of small screens and of the session: the network at start, the
/// network error popup, the home's play button, the first open and the
/// first session's and days' play time. Asks the internet check once when
/// it wakes and reports the answer.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class MiscellaneousAnalyticsHandler final : public Manager<MiscellaneousAnalyticsHandler> {
public:
    static constexpr const char* NETWORK_POPUP_SHOWN_EVENT = "Offline_Popup:Displayed";
    static constexpr const char* NETWORK_POPUP_RETRY_EVENT = "Offline_Popup:Retry";
    static constexpr const char* PLAY_BUTTON_CLICK_EVENT = "Play_Click";

    /// "ON" or "OFF"
    static void NetworkStatusAtStart(bool status);
    /// second service only
    static void NetworkErrorPopupShowEvent();
    /// second service only
    static void NetworkErrorPopupRetryEvent();
    static void PlayButtonClickEvent(int sessionNo, int levelNo, int xpLevelNo, const std::string& coinRange,
                                     const std::string& gemRange, const std::string& energyRange);
    static void FirstOpenEvent();
    static void TimeSpentInFirstSessionEvent(const std::string& timeRange);
    static void TimeSpentInFirstDayEvent(const std::string& timeRange);
    static void TimeSpentInSecondDayEvent(const std::string& timeRange);

protected:
    void Awake() override;  // asks the internet check once

private:
    bool reported_ = false;
};

}  // namespace game
