/*
 * Reports the network state at start, use of the offline popup, the play button and early play
 * time. On waking, the registered instance asks the internet checker for the connection state, and
 * the callback sends the first answer it gets. The remaining events are static calls that need no
 * instance and take their values ready-made from the caller.
 */
#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"

namespace game {

void MiscellaneousAnalyticsHandler::Awake() {
    Manager<MiscellaneousAnalyticsHandler>::Awake();
    // An instance that is not the registered one stops here, so it does not ask and report a
    // second time.
    if (!IsRegisteredInstance()) return;
    InternetChecker* checker = InternetChecker::Instance();
    // Without a checker no network status is reported at all, neither "ON" nor "OFF".
    if (checker == nullptr) return;
    // One answer only: a query answered offline would be answered again by every later check.
    reported_ = false;
    // The flag is cleared before this call, so an answer that arrives during the call is not
    // forgotten. The callback holds a weak reference because the object may be gone by the time an
    // answer comes.
    checker->CheckConnection(
        engine::Weak<engine::Object>(this),
        [weak = engine::Weak<MiscellaneousAnalyticsHandler>(this)](InternetCheckHandle& handle) {
            MiscellaneousAnalyticsHandler* self = weak.Get();
            if (self == nullptr || self->reported_) return;
            // Set before sending, so every later answer returns at the check above.
            self->reported_ = true;
            NetworkStatusAtStart(handle.IsConnectionAvailable);
        });
}

void MiscellaneousAnalyticsHandler::NetworkStatusAtStart(bool status) {
    AnalyticsEvent("Network_Status_At_Start")
        .Add(CommonAnalyticsConstants::NETWORKSTATUS, status ? "ON" : "OFF")
        .Send();
}

// Both popup names already contain a colon that splits them into a shared "Offline_Popup" part and
// the action, so they go out as they stand.
void MiscellaneousAnalyticsHandler::NetworkErrorPopupShowEvent() {
    AnalyticsEvent::DesignOnly(NETWORK_POPUP_SHOWN_EVENT);
}

void MiscellaneousAnalyticsHandler::NetworkErrorPopupRetryEvent() {
    AnalyticsEvent::DesignOnly(NETWORK_POPUP_RETRY_EVENT);
}

void MiscellaneousAnalyticsHandler::PlayButtonClickEvent(int sessionNo, int levelNo, int xpLevelNo,
                                                         const std::string& coinRange,
                                                         const std::string& gemRange,
                                                         const std::string& energyRange) {
    // The same text as PLAY_BUTTON_CLICK_EVENT, but written out here, so changing the constant
    // does not rename the event.
    AnalyticsEvent("Play_Click")
        .Add(CommonAnalyticsConstants::SESSION_COUNT, sessionNo)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Add(CommonAnalyticsConstants::XP_LEVEL_NO, xpLevelNo)
        .Add(CommonAnalyticsConstants::COIN_RANGE, coinRange)
        .Add(CommonAnalyticsConstants::GEM_RANGE, gemRange)
        .Add(CommonAnalyticsConstants::ENERGY_RANGE, energyRange)
        .Send();
}

// Nothing here checks that this is the first open; the caller must make sure of it.
void MiscellaneousAnalyticsHandler::FirstOpenEvent() {
    AnalyticsEvent("First_Open").Send();
}

void MiscellaneousAnalyticsHandler::TimeSpentInFirstSessionEvent(const std::string& timeRange) {
    // This and the two day events share the SESSION_TIMERANGE key, so only the event name tells
    // which period a range belongs to.
    AnalyticsEvent("Time_Spent_In_First_Session")
        .Add(CommonAnalyticsConstants::SESSION_TIMERANGE, timeRange)
        .Send();
}

void MiscellaneousAnalyticsHandler::TimeSpentInFirstDayEvent(const std::string& timeRange) {
    AnalyticsEvent("Time_Spent_In_First_Day")
        .Add(CommonAnalyticsConstants::SESSION_TIMERANGE, timeRange)
        .Send();
}

void MiscellaneousAnalyticsHandler::TimeSpentInSecondDayEvent(const std::string& timeRange) {
    AnalyticsEvent("Time_Spent_In_Second_Day")
        .Add(CommonAnalyticsConstants::SESSION_TIMERANGE, timeRange)
        .Send();
}

}  // namespace game
