/*
 * Turns a remote window into a visible offer. SetConfigData must accept an entry before
 * CheckForStartOffer does anything. That check stops, waits for the level or the start and then
 * runs again, or goes on to Activate, which wires the home button and the popup. The purchase
 * count lives in the handler's saved record; both the check and OnCardPurchased compare it with
 * the entry's maximum.
 */
#include "game/MainGame/IAPOffers/IAPOffer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/IAPOffers/IAPOffersHandler.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"

namespace game {

std::optional<engine::DateTime> IAPOffer::ParseMoment(std::string_view text) {
    engine::DateTime moment;
    std::string value(text);
    if (value.size() == 10) value += "T00:00:00";  // a date alone: its midnight
    // The fallback parser gets the text as it came, without the midnight added above, and runs
    // only when the ISO form fails.
    if (engine::DateTime::TryParseIso8601(value, moment) || engine::DateTime::TryParse(text, moment)) {
        // A moment without a zone keeps its clock figures and is only labelled UTC, while a local
        // one is converted; the window checks compare both bounds with UtcNow.
        if (moment.Kind() != engine::DateTimeKind::Utc) {
            moment = moment.Kind() == engine::DateTimeKind::Local
                         ? moment.ToUniversalTime()
                         : engine::DateTime::SpecifyKind(moment, engine::DateTimeKind::Utc);
        }
        return moment;
    }
    return std::nullopt;
}

bool IAPOffer::SetConfigData(const IAPOfferConfigData& entry) {
    std::optional<engine::DateTime> start = ParseMoment(entry.startTime);
    std::optional<engine::DateTime> end = ParseMoment(entry.endTime);
    if (!start || !end) {
        // Downloaded text: one bad entry must not keep the offers after it from their windows.
        engine::Log::Warning("IAPOffer " + entry.offerId + ": the window \"" + entry.startTime + "\" to \"" +
                             entry.endTime + "\" cannot be read; the offer is skipped");
        return false;
    }
    // Nothing is stored until both moments have parsed, so a rejected entry leaves an earlier
    // attached one as it was.
    _configData = entry;
    _startTime = *start;
    _endTime = *end;
    attached_ = true;
    return true;
}

void IAPOffer::CheckForStartOffer() {
    IAPOffersHandler* handler = IAPOffersHandler::Instance();
    if (!attached_ || handler == nullptr) return;
    IAPOfferPlayerData& saved = handler->GetIAPOfferPlayerData(OfferId());
    // A different start text means a new window: the count begins again at 0, and the cleared
    // start later tells Activate that this is the first activation. The comparison is of text, so
    // the same moment written another way also counts as new.
    if (saved.startTime != _configData.startTime) {
        saved.startTime.clear();
        saved.purchaseCount = 0;
    }
    const engine::DateTime now = CustomTime::UtcNow();
    // A moment equal to the end is still inside the window, while one equal to the start is not
    // yet and takes the waiting path below.
    if (_endTime < now) return;
    if (_startTime < now) {
        if (DataManager::ExperienceLevel() < _configData.minLevel) {
            // With minLevel 5 and a player at 4, the offer stays subscribed until an event brings
            // 5 or more. The check then runs afresh, so a level reached after the end shows
            // nothing.
            levelChange_ =
                ExperienceLevelManager::OnLevelChange.Add([weak = engine::Weak<IAPOffer>(this)](int level) {
                    IAPOffer* offer = weak.Get();
                    if (offer == nullptr || level < offer->_configData.minLevel) return;
                    offer->levelChange_.Reset();
                    offer->CheckForStartOffer();
                });
            return;
        }
        if (saved.purchaseCount < _configData.maxPurchaseCount) Activate();
        return;
    }
    // Checking again before the start must not set a second waiting routine going.
    if (!waitAndTriggerActiveOffer.Running()) waitAndTriggerActiveOffer = StartCoroutine(WaitForStart());
}

engine::Routine IAPOffer::WaitForStart() {
    // This is the same strict test as in CheckForStartOffer, so unless the clock moves back, the
    // closing check finds the start passed and does not wait again.
    while (!(_startTime < CustomTime::UtcNow()))
        co_await engine::WaitSeconds(1.0f);
    co_await engine::WaitSeconds(1.0f);
    CheckForStartOffer();
}

// Matches by offer id. A later match replaces an earlier one, and a search without a match keeps
// the reference already held.
void IAPOffer::FindViews() {
    GameplayUIManager* views = GameplayUIManager::Instance();
    if (views == nullptr) return;
    for (const engine::Weak<BaseView>& entry : views->views) {
        IAPOfferView* view = dynamic_cast<IAPOfferView*>(entry.Get());
        if (view != nullptr && view->id.stringId == OfferId()) _offerView = view;
    }
    if (HomePanel* home = views->TryGet<HomePanel>())
        for (IAPOfferButton* button : home->gameObject().GetComponentsInChildren<IAPOfferButton>(true))
            if (button->id.stringId == OfferId()) _offerButton = button;
}

void IAPOffer::Activate() {
    FindViews();
    IAPOffersHandler* handler = IAPOffersHandler::Instance();
    if (handler == nullptr) return;
    active_ = true;
    // The window's end on the clock the countdowns read.
    const engine::DateTime end = CustomTime::Now() + (_endTime - CustomTime::UtcNow());
    // The button and the popup receive these callbacks, so each looks the offer up again instead
    // of relying on a raw pointer.
    engine::Weak<IAPOffer> weak(this);
    if (IAPOfferButton* button = _offerButton.Get()) {
        button->ShowButton();
        button->SetOnClickAction([weak] {
            IAPOffer* offer = weak.Get();
            IAPOfferView* view = offer != nullptr ? offer->_offerView.Get() : nullptr;
            if (view != nullptr) view->ShowView();
        });
        button->SetEndTime(end, [weak] {
            IAPOffer* offer = weak.Get();
            if (offer == nullptr) return;
            offer->active_ = false;
            if (IAPOfferButton* ended = offer->_offerButton.Get()) ended->HideButton();
        });
    }
    IAPOfferView* view = _offerView.Get();
    if (view == nullptr) {
        engine::Log::Warning("IAPOffer " + OfferId() + ": no popup for the offer");
        return;
    }
    // Order i belongs to card i, since the popup pairs the two lists by index. The key carries the
    // window's start, which lets the handler tell on delivery whether the purchase belongs to the
    // saved window.
    std::vector<PurchaseOrder> orders;
    for (const OfferCardData& card : _offerCardDatas)
        orders.push_back({card.itemName, card.rewardDatas, IAPOffersHandler::kFeature,
                          IAPOffersHandler::PurchaseKey(OfferId(), _configData.startTime), false});
    view->SetView(_offerCardDatas, orders, end, [weak] {
        if (IAPOffer* offer = weak.Get()) offer->OnCardPurchased();
    });
    IAPOfferPlayerData& saved = handler->GetIAPOfferPlayerData(OfferId());
    bool open = false;
    // Empty here means that this window has been neither activated nor bought from; otherwise the
    // popup opens by itself only on a changed day.
    if (saved.startTime.empty()) {
        // Reaches the store with the record's next save.
        saved.startTime = _configData.startTime;
        open = true;
    } else if (TimeHandler* clock = TimeHandler::Instance()) {
        open = clock->IsDayChanged();
    }
    if (!open) return;
    OfferPopupOpener::OpenWhenHomeIsUp([popup = engine::Weak<IAPOfferView>(view)] {
        if (IAPOfferView* shown = popup.Get()) shown->ShowView();
    });
}

void IAPOffer::OnCardPurchased() {
    IAPOffersHandler* handler = IAPOffersHandler::Instance();
    if (handler == nullptr) return;
    // The count is only read here, so the delivery must have been counted before this step runs.
    // With a maximum of 2, the first purchase leaves 1 and returns; the second reaches 2 and
    // closes the offer.
    if (handler->GetIAPOfferPlayerData(OfferId()).purchaseCount < _configData.maxPurchaseCount) return;
    active_ = false;
    if (IAPOfferButton* button = _offerButton.Get()) button->HideButton();
    IAPOfferView* view = _offerView.Get();
    if (view == nullptr) return;
    // A popup still waiting in the queue is taken out, or it could open later for an offer with no
    // purchases left. One already open goes through HideView instead.
    if (QueueHandler* queue = QueueHandler::Instance())
        if (queue->IsInQueue(*view) && !view->IsActive()) queue->DequeueView(*view);
    if (view->IsActive()) view->HideView();
}

}  // namespace game
