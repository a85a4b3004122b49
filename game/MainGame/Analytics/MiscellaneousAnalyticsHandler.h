#pragma once
#include <string>

namespace game {

/// Design events of small screens that have no analytics class of their own:
/// the network error popup and the home's play button for now. Program-wide, no state of its own.
class MiscellaneousAnalyticsHandler final {
public:
    static constexpr const char* NETWORK_POPUP_SHOWN_EVENT = "Offline_Popup:Displayed";
    static constexpr const char* NETWORK_POPUP_RETRY_EVENT = "Offline_Popup:Retry";
    static constexpr const char* PLAY_BUTTON_CLICK_EVENT = "Play_Click";

    static void NetworkErrorPopupShowEvent();
    static void NetworkErrorPopupRetryEvent();
    /// "Play_Click" with the six values joined by ':' as its "values" parameter.
    static void PlayButtonClickEvent(int sessionNo, int levelNo, int xpLevelNo, const std::string& coinRange,
                                     const std::string& gemRange, const std::string& energyRange);
};

}  // namespace game
