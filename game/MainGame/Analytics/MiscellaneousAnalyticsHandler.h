#pragma once

namespace game {

/// Design events of small screens that have no analytics class of their own:
/// the network error popup for now. Program-wide, no state of its own.
class MiscellaneousAnalyticsHandler final {
public:
    static constexpr const char* NETWORK_POPUP_SHOWN_EVENT = "Offline_Popup:Displayed";
    static constexpr const char* NETWORK_POPUP_RETRY_EVENT = "Offline_Popup:Retry";

    static void NetworkErrorPopupShowEvent();
    static void NetworkErrorPopupRetryEvent();
};

}  // namespace game
