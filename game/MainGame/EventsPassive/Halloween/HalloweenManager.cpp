/*
 * Decides which phase the event is in and puts the matching button, countdown and popup on screen.
 * Initialize and OnLevelChange lead to ValidateEventState, which loads or makes the player's
 * record, derives startDate and endDate and picks the phase. The countdowns call Initialize again
 * through Revalidate, so the event moves on by repeated validation. The unlock and extension
 * methods change playerData and write it back with SaveData. IsEventRunning and IsEventOver
 * compare with the dates of the last validation that set them, so they mean nothing before the
 * first.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/HalloweenAnalytics.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenAnnouncementView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenButton.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenEndView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenExtendView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenIntroductionView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenMiniView.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/EventTokenDataHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

engine::DateTime Now() {
    return CustomTime::Now();
}

bool Parses(const std::string& text, engine::DateTime& out) {
    // An empty text stands for a date not set, and is treated like one that does not read; out is
    // left alone in both cases.
    return !text.empty() && HalloweenDataContainer::TryParseMoment(text, out);
}

// Every countdown of the event ends in a new validation.
std::function<void()> Revalidate() {
    // The manager is looked up when the countdown ends, not captured, so a callback that outlives
    // it does nothing.
    return [] {
        if (HalloweenManager* event = HalloweenManager::Instance()) event->Initialize();
    };
}

}  // namespace

void HalloweenManager::Awake() {
    Manager<HalloweenManager>::Awake();
    // A second instance neither registers here nor deregisters in OnDestroy; otherwise its end
    // would take the delivery handler away from the instance in use.
    if (!IsRegisteredInstance()) return;
    // Registered before the purchase flow wakes: a payment left over from the
    // last run is delivered in its start-up pass.
    PurchaseFlow::RegisterFeature(kFeature, [](const PurchaseIntent& intent) {
        if (HalloweenManager* event = HalloweenManager::Instance()) event->DeliverExtension(intent);
    });
}

void HalloweenManager::OnDestroy() {
    if (IsRegisteredInstance()) PurchaseFlow::DeregisterFeature(kFeature);
    Manager<HalloweenManager>::OnDestroy();
}

// --- Queries ---------------------------------------------------------------

bool HalloweenManager::IsLevelSufficient() const {
    return eventDataContainer != nullptr && DataManager::ExperienceLevel() >= eventDataContainer->unlockLevel;
}

bool HalloweenManager::IsEventActive() const {
    // True also means that eventDataContainer is not null, which Initialize, OnLevelChange and
    // TryGetOrderServeReward rely on.
    return eventDataContainer != nullptr && eventDataContainer->active;
}

bool HalloweenManager::IsEventRunning() const {
    const engine::DateTime now = Now();
    // Both borders count: at exactly endDate the event still runs and IsEventOver is still false.
    return startDate <= now && now <= endDate;
}

bool HalloweenManager::IsEventOver() const {
    return Now() > endDate;
}

bool HalloweenManager::TryGetExtendedDate(engine::DateTime& out) const {
    return playerData.has_value() && Parses(playerData->extendedDate, out);
}

bool HalloweenManager::IsEndDateExtended() const {
    engine::DateTime extended;
    return TryGetExtendedDate(extended);
}

std::string HalloweenManager::ExtensionIapData() const {
    return eventDataContainer != nullptr ? eventDataContainer->extensionIapData : std::string();
}

const EventCharacterData* HalloweenManager::GetCurrentCharacterData() const {
    if (eventDataContainer == nullptr || !playerData.has_value()) return nullptr;
    // The pointer leads into the container, not the record. It is null when the stored id is not
    // in the chain, for example after the content changed.
    return eventDataContainer->GetEventCharacterData(playerData->currentCharacter);
}

std::string HalloweenManager::GetCurrentCharacterId() const {
    return playerData.has_value() ? playerData->currentCharacter : std::string();
}

const EventCharacterData* HalloweenManager::GetCharacterData(const std::string& id) const {
    return eventDataContainer != nullptr ? eventDataContainer->GetEventCharacterData(id) : nullptr;
}

std::vector<RewardData> HalloweenManager::GetRewardsByIndex(int index) const {
    return eventDataContainer != nullptr ? eventDataContainer->GetRewardsByIndex(index)
                                         : std::vector<RewardData>{};
}

bool HalloweenManager::IsLastCharacter(const std::string& id) const {
    return eventDataContainer != nullptr && eventDataContainer->IsLastCharacter(id);
}

bool HalloweenManager::IsItemUnlocked(const std::string& itemId) const {
    if (!playerData.has_value()) return false;
    const std::vector<std::string>& items = playerData->items;
    return std::find(items.begin(), items.end(), itemId) != items.end();
}

void HalloweenManager::GetCurrentProgress(int& current, int& total) const {
    // The record holds only the current character's items, as UpdateCurrentCharacter clears them
    // when it moves on, so their number is the progress. Two unlocked out of five gives 2 and 5;
    // without a character the total is 0.
    current = playerData.has_value() ? static_cast<int>(playerData->items.size()) : 0;
    const EventCharacterData* character = GetCurrentCharacterData();
    total = character != nullptr ? static_cast<int>(character->items.size()) : 0;
}

int HalloweenManager::MinimumRequiredCost() const {
    // Comes back unchanged when nothing is left to unlock or there is no current character, and
    // has to lie above every real cost for std::min to work. With costs 20, 30 and 50 and the
    // first unlocked, the result is then 30.
    int cheapest = kAllUnlockedCost;
    if (const EventCharacterData* character = GetCurrentCharacterData())
        for (const EventCharacterItemData& item : character->items)
            if (!IsItemUnlocked(item.Id())) cheapest = std::min(cheapest, item.cost);
    return cheapest;
}

bool HalloweenManager::CanProgressFurther() const {
    const std::string id = GetCurrentCharacterId();
    // Before the last character there is more to do, and an empty or unknown id counts as not
    // last. The last one keeps its items once complete, so 5 of 5 there means the chain is
    // finished.
    if (!IsLastCharacter(id)) return true;
    int current = 0;
    int total = 0;
    GetCurrentProgress(current, total);
    return current < total;
}

bool HalloweenManager::TryGetOrderServeReward(RewardData& reward) const {
    // Cleared first, so a caller that gets false is not left with an old reward.
    reward = RewardData();
    if (!IsLevelSufficient() || !IsEventActive() || !IsEventRunning()) return false;
    reward = eventDataContainer->orderServeReward;
    return true;
}

// --- Views -----------------------------------------------------------------

HalloweenView* HalloweenManager::MainView() {
    return GameplayUIManager::TryGetView<HalloweenView>();
}

HalloweenEndView* HalloweenManager::EndView() {
    return GameplayUIManager::TryGetView<HalloweenEndView>();
}

HalloweenExtendView* HalloweenManager::ExtendView() {
    return GameplayUIManager::TryGetView<HalloweenExtendView>();
}

HalloweenIntroductionView* HalloweenManager::IntroductionView() {
    return GameplayUIManager::TryGetView<HalloweenIntroductionView>();
}

HalloweenAnnouncementView* HalloweenManager::AnnouncementView() {
    return GameplayUIManager::TryGetView<HalloweenAnnouncementView>();
}

HalloweenButton* HalloweenManager::EventButton() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    // The argument includes inactive objects: the button stays hidden until SetButton, so the
    // first validation would not find it otherwise.
    return home != nullptr ? home->gameObject().GetComponentInChildren<HalloweenButton>(true) : nullptr;
}

HalloweenMiniView* HalloweenManager::EventMiniView() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* widget = layout != nullptr ? layout->halloweenMiniView.Get() : nullptr;
    return widget != nullptr ? widget->GetComponent<HalloweenMiniView>() : nullptr;
}

// --- Calls from the game ---------------------------------------------------

void HalloweenManager::Initialize() {
    engine::Log::Info("HalloweenManager.Initialize()");
    // Set even when the event is off or the level too low, because DeliverExtension reads it as
    // the sign that start-up is over.
    initialized_ = true;
    if (IsEventActive() && IsLevelSufficient()) ValidateEventState();
}

void HalloweenManager::OnLevelChange(int level) {
    engine::Log::Info("HalloweenManager.OnLevelChange(" + std::to_string(level) + ")");
    // Equality makes only the unlocking level validate: with an unlock level of 5, reaching 5 does
    // and reaching 6 does not.
    if (IsEventActive() && eventDataContainer->unlockLevel == level) ValidateEventState();
}

void HalloweenManager::OnCoreGameplayEnter() {
    engine::Log::Info("HalloweenManager.OnCoreGameplayEnter()");
    HalloweenMiniView* mini = EventMiniView();
    if (mini == nullptr) return;
    // The record is tested as well as the dates, since ShowEnd drops it while startDate and
    // endDate keep their values.
    if (!IsEventActive() || !IsLevelSufficient() || !IsEventRunning() || !playerData.has_value()) {
        mini->HideView();
        return;
    }
    mini->Activate(endDate.AddSeconds(1), Revalidate());
}

// --- The timeline ----------------------------------------------------------

std::string HalloweenManager::EditionKey() const {
    // The configured start text identifies the edition: it goes out with each extension order and
    // is compared when the purchase is delivered.
    return eventDataContainer != nullptr ? eventDataContainer->startDate : std::string();
}

// True when the start is still further off than the announcement time, or when the last moment
// with something to show has passed. The caller must make sure that eventDataContainer is set.
bool HalloweenManager::IsTimelineInvalid(engine::DateTime now) const {
    const engine::DateTime start = eventDataContainer->GetStartDate();
    // The offer stays open for the cooldown after the end, and a day bought in it runs for the
    // extension time, so the sum covers a purchase made at the last moment.
    engine::DateTime last = eventDataContainer->GetEndDate().AddHours(COOLDOWN_DURATION + EXTENSION_DURATION);
    // An extension delivered late (the store answered after the offer's time)
    // keeps the event in view until its own end and the same grace after it.
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    // The saved record is asked because LoadData fills playerData only after this test; on a fresh
    // start the member would be empty and a late extension missed.
    std::optional<HalloweenPlayerData> saved =
        saves != nullptr ? saves->GetHalloweenPlayerData() : playerData;
    engine::DateTime extended;
    if (saved.has_value() && Parses(saved->extendedDate, extended))
        last = std::max(last, extended.AddHours(COOLDOWN_DURATION + EXTENSION_DURATION));
    // Strict comparisons keep both borders valid. With a lead of 24 hours, a start 30 hours away
    // is invalid and one exactly 24 hours away is not.
    return now.AddHours(ANNOUNCEMENT_DURATION) < start || now > last;
}

void HalloweenManager::ValidateEventState() {
    // Counted before any early return, as DeliverExtension compares the number to learn whether a
    // validation has run in the meantime.
    ++validations_;
    const engine::DateTime now = Now();
    if (IsTimelineInvalid(now)) return;
    // Has to come before the dates are set, because the extended end is read from the record.
    LoadData(now);
    // LoadData makes a record for anyone who comes before the configured end, so none here means
    // that the player is too late to join.
    if (!playerData.has_value()) {
        if (HalloweenButton* button = EventButton()) button->HideButton();
        return;
    }
    const engine::DateTime configuredEnd = eventDataContainer->GetEndDate();
    startDate = eventDataContainer->GetStartDate();
    engine::DateTime extended;
    // An extension replaces the configured end outright, as ApplyExtension counts it from the
    // delivery and not from the old end.
    endDate = TryGetExtendedDate(extended) ? extended : configuredEnd;

    if (now < startDate && (startDate - now).TotalHours() <= ANNOUNCEMENT_DURATION) {
        ShowAnnouncement();
        return;
    }
    if (IsEventRunning()) {
        // Stamped at the first validation inside the running event, not when the record is made,
        // which can be during the announcement. LoadData measures the record's age from this date.
        if (playerData->startDate.empty()) {
            playerData->startDate = HalloweenDataContainer::FormatMoment(now);
            SaveData();
        }
        ShowRunning();
        return;
    }
    const engine::DateTime offerEnd = configuredEnd.AddHours(COOLDOWN_DURATION);
    // Has to be tested before the end branch, because now is already past endDate during the offer
    // and would match there too. A player who has extended or has finished the chain gets no offer
    // and goes on to the end.
    if (configuredEnd <= now && now < offerEnd && !IsEndDateExtended() && CanProgressFurther()) {
        ShowExtensionOffer(offerEnd);
        return;
    }
    if (now > endDate) {
        // A payment asked for and not answered yet may still extend this
        // record: the end waits for its answer (the delivery, or a failure).
        if (IsExtensionUnanswered()) {
            engine::Log::Info("Halloween: the end waits for the extension's purchase");
            if (HalloweenButton* button = EventButton()) button->HideButton();
            return;
        }
        ShowEnd();
    }
}

// Leaves playerData with a usable record, or empty when it is too late to join. A saved record is
// kept until its own time has run out, counted from the day the player joined, and is then
// replaced by a new one.
void HalloweenManager::LoadData(engine::DateTime now) {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    playerData = saves != nullptr ? saves->GetHalloweenPlayerData() : std::nullopt;
    if (playerData.has_value()) {
        engine::DateTime joined;
        // Without a readable start there is no age to measure, so the record is kept as it is.
        if (!Parses(playerData->startDate, joined)) return;
        // Joining on day 3 of a 10-day event keeps the record to day 13 plus both grace times, so
        // a late start does not make it stale while the event runs.
        engine::DateTime stale =
            joined.AddDays(eventDataContainer->duration).AddHours(COOLDOWN_DURATION + EXTENSION_DURATION);
        engine::DateTime extended;
        // An extension can move this limit later but not earlier.
        if (Parses(playerData->extendedDate, extended))
            stale = std::max(stale, extended.AddHours(COOLDOWN_DURATION + EXTENSION_DURATION));
        if (now <= stale) return;
        // The token handler is reset only together with a stale record; a player without a record
        // gets a new one with the handler untouched.
        if (DataManager* wallet = DataManager::Instance())
            if (EventTokenDataHandler* tokens = wallet->GetDataHandler<EventTokenDataHandler>())
                tokens->SetDefaultEventReward(CurrencyConstants::EventToken::Halloween);
        engine::Log::Warning("creating new Halloween data based on startTime exceeded");
        CreateNewRecord();
        return;
    }
    if (now > eventDataContainer->GetEndDate()) return;  // the participation time is over
    engine::Log::Warning("creating new Halloween data based on no player data");
    CreateNewRecord();
}

void HalloweenManager::CreateNewRecord() {
    HalloweenPlayerData record;
    if (!eventDataContainer->eventCharacters.empty())
        record.currentCharacter = eventDataContainer->eventCharacters.front().Id();
    // Assigned before SaveData, which writes the member.
    playerData = record;
    HalloweenIntroductionView::ResetShown();
    SaveData();
}

void HalloweenManager::SaveData() {
    // An empty playerData is written as well, which is how ShowEnd clears the saved record.
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SetHalloweenPlayerData(playerData);
}

bool HalloweenManager::IsExtensionUnanswered() const {
    // Asks about the current edition only, so a payment pending under another start text does not
    // hold back this one's end.
    return PurchaseFlow::IsUnanswered(kFeature, EditionKey());
}

void HalloweenManager::ShowAnnouncement() {
    // Copied to a local because the callbacks outlive this call, while the member can change with
    // a later validation.
    const engine::DateTime start = startDate;
    if (HalloweenButton* button = EventButton())
        button->SetButton(
            [start] {
                if (HalloweenAnnouncementView* view = AnnouncementView()) view->ShowView(start, Revalidate());
            },
            start, Revalidate());
    // The popup waits for the home, while the button lets the player open it again after closing
    // it.
    OfferPopupOpener::OpenWhenHomeIsUp([start] {
        if (HalloweenAnnouncementView* view = AnnouncementView()) view->ShowView(start, Revalidate());
    });
}

void HalloweenManager::ShowRunning() {
    // The countdowns end one second past the end: at the end itself the
    // event still runs, and a validation then would only reopen it.
    const engine::DateTime end = endDate.AddSeconds(1);
    if (HalloweenButton* button = EventButton())
        button->SetButton(
            [end] {
                if (HalloweenView* view = MainView()) view->ShowView(end, Revalidate());
            },
            end, Revalidate());
    OfferPopupOpener::OpenWhenHomeIsUp([end] {
        // Queued ahead of the main view, so a new player reads how the event works first.
        if (HalloweenIntroductionView* intro = IntroductionView()) intro->TryShow();
        if (HalloweenView* view = MainView()) view->ShowView(end, Revalidate());
    });
}

// No second is added to offerEnd here: the offer's test already fails at that very moment, so a
// validation then moves on to the next phase.
void HalloweenManager::ShowExtensionOffer(engine::DateTime offerEnd) {
    if (HalloweenButton* button = EventButton())
        button->SetButton(
            [offerEnd] {
                if (HalloweenExtendView* view = ExtendView()) view->ShowView(offerEnd, Revalidate());
            },
            offerEnd, Revalidate());
    OfferPopupOpener::OpenWhenHomeIsUp([offerEnd] {
        if (HalloweenExtendView* view = ExtendView()) view->ShowView(offerEnd, Revalidate());
    });
}

void HalloweenManager::ShowEnd() {
    OnEventEnd.Invoke();
    if (HalloweenButton* button = EventButton()) button->HideButton();
    if (HalloweenMiniView* mini = EventMiniView()) mini->HideView();
    OfferPopupOpener::OpenWhenHomeIsUp([] {
        if (HalloweenEndView* view = EndView()) view->ShowViewInQueue();
    });
    // Dropped last, so that listeners of OnEventEnd still find the record. A later validation
    // makes no new one after the configured end, so the farewell is not queued again.
    playerData.reset();
    SaveData();
}

// --- Unlocks ---------------------------------------------------------------

int HalloweenManager::PassedDays(engine::DateTime now) const {
    // Whole days since startDate, cut toward zero: 1.9 gives 1 and -0.5 gives 0. Converting a
    // double that does not fit an int is undefined, so NaN, infinities and values out of range
    // give the smallest int instead. The limits are widened by 1 because cutting brings a value
    // such as the maximum plus 0.5 back into range.
    const double days = (now - startDate).TotalDays();
    if (!std::isfinite(days) || days >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0 ||
        days <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(days));
}

void HalloweenManager::OnItemUnlock(const std::string& itemId) {
    if (!playerData.has_value()) {
        engine::Log::Error("Halloween: an unlock of " + itemId + " without a record");
        return;
    }
    // Added before the progress is read, so that this item counts: with 4 of 5 unlocked, the
    // comparison below sees 5 and 5.
    playerData->items.push_back(itemId);
    const int days = PassedDays(Now());
    const std::string characterId = playerData->currentCharacter;
    HalloweenAnalytics::LogTaskComplete(characterId, itemId, days);
    int current = 0;
    int total = 0;
    GetCurrentProgress(current, total);
    // If the current id is not in the chain, the total is 0 while at least one item is held, so
    // nothing completes.
    if (current == total) {
        HalloweenAnalytics::LogCharacterComplete(characterId, days);
        UpdateCurrentCharacter();
    }
    // Saved once after both changes, so the stored record does not hold a character's last item
    // without the move to the next character.
    SaveData();
}

void HalloweenManager::UpdateCurrentCharacter() {
    const EventCharacterData* character = GetCurrentCharacterData();
    if (character == nullptr) return;
    // Paid before the return for the last character, so completing that one pays too.
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(character->rewards, false);
    if (IsLastCharacter(character->Id())) return;  // the last keeps its items: the progress stays full
    playerData->currentCharacter = eventDataContainer->GetNextCharacterId(character->Id());
    // Left in place, the old items would count as progress of the new character.
    playerData->items.clear();
}

// --- The extension ---------------------------------------------------------

PurchaseOrder HalloweenManager::ExtensionOrder() const {
    // The feature name routes the purchase to the handler registered in Awake, and the edition key
    // comes back there as the intent's key.
    return PurchaseOrder{ExtensionIapData(), {}, kFeature, EditionKey(), false};
}

void HalloweenManager::ApplyExtension(engine::DateTime now) {
    // Counted from now, so a late delivery still gives the full time. Both callers make sure that
    // there is a record.
    const engine::DateTime end = now.AddHours(EXTENSION_DURATION);
    playerData->extendedDate = HalloweenDataContainer::FormatMoment(end);
    // Set along with the record, so IsEventRunning is right even before the next validation.
    endDate = end;
    SaveData();
}

void HalloweenManager::DeliverExtension(const PurchaseIntent& intent) {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    // A delivery can come before the first validation, when playerData is still empty, so the
    // saved record is read first.
    if (saves != nullptr) playerData = saves->GetHalloweenPlayerData();
    if (intent.key != EditionKey())
        engine::Log::Warning("Halloween: an extension bought for the edition of " + intent.key +
                             " is delivered to the record of " + EditionKey());
    // The payment was taken: a record gone meanwhile is made again, so the day bought is played.
    if (!playerData.has_value() && eventDataContainer != nullptr) CreateNewRecord();
    // Still empty only when there is no data container to make a record from.
    if (!playerData.has_value()) return;
    ApplyExtension(Now());
    engine::Log::Info("Halloween: extended to " + playerData->extendedDate);
    if (!initialized_) return;  // a start-up delivery: the first home arrival validates
    // The popup that asked validates at once through ExtendEvent; a popup
    // that has gone (its time ran out while the store answered) does not.
    const int seen = validations_;
    // Posted instead of called, so that a popup still waiting for its answer can validate first.
    // If the count has changed by then, the new end is already on screen; if not, this call shows
    // it.
    engine::MainThread::Post([weak = engine::Weak<HalloweenManager>(this), seen] {
        HalloweenManager* event = weak.Get();
        if (event != nullptr && event->validations_ == seen) event->Initialize();
    });
}

void HalloweenManager::ExtendEvent() {
    // The delivery has usually set the date by now, and the test keeps one purchase from
    // restarting the time bought. The validation that follows leads from the offer back to the
    // running event.
    if (playerData.has_value() && !IsEndDateExtended()) ApplyExtension(Now());
    Initialize();
}

void HalloweenManager::OnExtensionPurchaseFailed() {
    // A payment still unanswered keeps the end waiting, so there is nothing to validate yet.
    if (eventDataContainer == nullptr || IsExtensionUnanswered()) return;
    // Before the offer's end its countdown is still to come and will validate by itself. After it
    // that countdown has passed, and the end that ValidateEventState held back for the payment
    // would stay pending without this call.
    if (Now() >= eventDataContainer->GetEndDate().AddHours(COOLDOWN_DURATION)) Initialize();
}

}  // namespace game
