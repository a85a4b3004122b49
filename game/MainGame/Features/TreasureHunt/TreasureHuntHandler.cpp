/*
 * Runs the hunt's state: it loads or creates the saved progress, rotates the card sets when their
 * time is up, takes paid cards off the top and sends the countdown text to the views. Init starts
 * it once the level allows; from then on the Countdown routine ticks each second and calls
 * RefreshAllData at the end, which loads, refills the views and starts the next countdown.
 * Payments are matched to cards by a key of set index and card index, so a late or repeated
 * payment cannot remove a different card. Purchase and ad deliveries can arrive before Init, and
 * then work on the stored record directly.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Analytics/TreasureHuntAnalyticsHandler.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntButton.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

std::string TreasureHuntCardKey::ToText() const {
    return std::to_string(setIndex) + ":" + std::to_string(cardIndex);
}

// Reads the text ToText writes: "1:2" gives set 1, card 2. Both numbers must fill their side of
// the colon completely, so "1:2x", ":2" and text without a colon give nullopt instead of a
// half-read key.
std::optional<TreasureHuntCardKey> TreasureHuntCardKey::FromText(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    TreasureHuntCardKey key;
    const char* begin = text.data();
    const auto set = std::from_chars(begin, begin + colon, key.setIndex);
    const auto card = std::from_chars(begin + colon + 1, begin + text.size(), key.cardIndex);
    if (set.ec != std::errc{} || set.ptr != begin + colon || card.ec != std::errc{} ||
        card.ptr != begin + text.size())
        return std::nullopt;
    return key;
}

void TreasureHuntHandler::Awake() {
    Manager<TreasureHuntHandler>::Awake();
    // A second instance that did not become the registered one must not hook itself into the
    // purchase and ad flows.
    if (!IsRegisteredInstance()) return;
    // Registered before the purchase flow's start-up pass: a card bought before
    // a crash is taken off in the transaction that credits it, once.
    PurchaseFlow::RegisterFeature(kFeature,
                                  [](const PurchaseIntent& intent) { TakeOffPaidCard(intent.key); });
    // The same for an ad card whose ad had earned its reward; its rewards come with the ad's wallet part.
    AdManager::RegisterPendingEffect(kAdCardFeature, &TreasureHuntHandler::TakeOffPaidCard);
}

// Delivery for a card whose payment was completed elsewhere; it changes only the hunt, not the
// wallet. A repeat is harmless: once card "1:2" is taken off, the top key is 1:3 and "1:2" no
// longer matches. Unreadable keys are ignored.
void TreasureHuntHandler::TakeOffPaidCard(const std::string& keyText) {
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    std::optional<TreasureHuntCardKey> key = TreasureHuntCardKey::FromText(keyText);
    if (hunt == nullptr || !key) return;
    // Before the hunt has started this run, the stored record as it stands: no rotation yet.
    if (!hunt->_isFirstInitComplete) hunt->ReadStored();
    if (hunt->IsTopCard(*key)) hunt->OnCardPurchaseSuccess();
}

void TreasureHuntHandler::OnDisable() {
    UnsubscribeViews();
}

void TreasureHuntHandler::OnDestroy() {
    // Only the instance that registered the two callbacks removes them, so destroying a duplicate
    // leaves the real hunt's deliveries in place.
    if (IsRegisteredInstance()) {
        PurchaseFlow::DeregisterFeature(kFeature);
        AdManager::DeregisterPendingEffect(kAdCardFeature);
    }
    Manager<TreasureHuntHandler>::OnDestroy();
}

TreasureHuntPopup* TreasureHuntHandler::Popup() {
    return GameplayUIManager::TryGetView<TreasureHuntPopup>();
}

// The button belongs to the home panel, so this is null while that view cannot be found; callers
// check for it each time.
TreasureHuntButton* TreasureHuntHandler::Button() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->treasureHuntButton.Get() : nullptr;
}

// Called again at each level change. The level is stored before the check because IsEventRunning
// reads it, so a player below unlockAt simply falls out here and a later call can start the hunt.
// Once started, further calls only update the level.
void TreasureHuntHandler::Init(int experienceLevel) {
    engine::Log::Info("TreasureHuntHandler.Init(" + std::to_string(experienceLevel) + ")");
    level = experienceLevel;
    if (!IsEventRunning() || _isFirstInitComplete) return;
    LoadEventData();
    TreasureHuntAnalyticsHandler::TreasureHunt_Eligible();
    _isFirstInitComplete = true;
    // The progress must be loaded by now: the views, the first timer text and the countdown all
    // read it.
    SetData();
    SubscribeViews();
    StartCountdown();
    TimeHandler* clock = TimeHandler::Instance();
    // The popup offers itself only on a changed day and only while there are cards left to take.
    if (!IsAllRewardClaimInCurrentSet() && clock != nullptr && clock->IsDayChanged())
        // Queued once the home is up: its arrival closes every popup opened before it.
        OfferPopupOpener::OpenWhenHomeIsUp([] {
            if (TreasureHuntPopup* popup = Popup()) popup->ShowViewInQueue();
        });
}

bool TreasureHuntHandler::IsEventRunning() const {
    return treasureHuntAllSetSO != nullptr && treasureHuntAllSetSO->isEnable &&
           level >= treasureHuntAllSetSO->unlockAt;
}

int TreasureHuntHandler::SetCount() const {
    return treasureHuntAllSetSO != nullptr
               ? static_cast<int>(treasureHuntAllSetSO->treasureHuntSetDataSOs.size())
               : 0;
}

// Counts from today's midnight, not from the present moment. With 24 hours, a set picked at 15:00
// ends at the coming midnight; with 48, at the midnight after that. Without the asset, 24 hours is
// used.
engine::DateTime TreasureHuntHandler::NewEndTime() const {
    const int hours = treasureHuntAllSetSO != nullptr ? treasureHuntAllSetSO->refreshInterval : 24;
    return CustomTime::Now().Date().AddHours(hours);
}

// Gives the progress its own list of cards, from which the paid ones are erased. An index outside
// the sets uses an empty set, so the progress still holds a set object and nothing is read out of
// range.
void TreasureHuntHandler::CopySet(int index) {
    static const TreasureHuntSetData none;
    const bool known = index >= 0 && index < SetCount();
    progress_.treasureHuntCurrentSetData = TreasureHuntCurrentSetData(
        known ? treasureHuntAllSetSO->treasureHuntSetDataSOs[static_cast<std::size_t>(index)] : none);
}

// Gives the saved record, or nullopt when there is no save manager, no stored text or text that
// cannot be parsed. A damaged record is first put aside with its list of problems; whatever could
// still be parsed is used.
std::optional<TreasureHuntProgressData> TreasureHuntHandler::StoredProgress() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    const std::optional<std::string> text =
        saves != nullptr ? saves->GetTreasureHuntProgressData() : std::nullopt;
    std::optional<TreasureHuntProgressData> stored;
    if (text && !engine::json::IsNothing(*text)) {
        engine::json::Saved<TreasureHuntProgressData> saved =
            engine::json::ReadSaved<TreasureHuntProgressData>(*text);
        if (saved.Damaged())
            DamagedSave::Keep(PrefsKeys::TREASURE_HUNT_PROGRESS, *text,
                              engine::json::detail::JoinProblems(saved.problems));
        if (saved.parsed) stored = std::move(saved.value);
    }
    return stored;
}

// Loads the record without rotating, creating or saving anything. A record without a set is
// ignored and the progress stays as it was.
void TreasureHuntHandler::ReadStored() {
    std::optional<TreasureHuntProgressData> stored = StoredProgress();
    if (stored && stored->treasureHuntCurrentSetData) progress_ = std::move(*stored);
}

// Leaves progress_ ready for use in one of three ways: a fresh first set when nothing usable is
// stored, the stored set while its time still runs, or the next set once it has ended. Each path
// that changes the end time also saves, so the next start sees the same deadline.
void TreasureHuntHandler::LoadEventData() {
    std::optional<TreasureHuntProgressData> stored = StoredProgress();
    if (!stored || !stored->treasureHuntCurrentSetData) {
        progress_ = TreasureHuntProgressData{};
        CopySet(0);
        progress_.endTime = NewEndTime();
        SaveData();
        return;
    }
    progress_ = std::move(*stored);
    // A set index the sets no longer reach starts the rotation again.
    if (progress_.currentSetIndex < 0 || progress_.currentSetIndex >= SetCount())
        progress_.currentSetIndex = 0;
    // A default end time means none was ever set. Without this the record would count as long
    // expired and lose its set at once.
    if (progress_.endTime == engine::DateTime()) {
        progress_.endTime = NewEndTime();
        SaveData();
    }
    if (CustomTime::Now() < progress_.endTime) return;
    // Run out: the next set, one step however many periods have passed.
    progress_.endTime = NewEndTime();
    progress_.isCurrentSetComplete = false;
    progress_.lastCollectedCardIndex = 0;
    // Wraps round after the last set: with three sets, index 2 goes to (2 + 1) % 3 = 0. The count
    // is checked first because a remainder by zero is undefined.
    progress_.currentSetIndex = SetCount() > 0 ? (progress_.currentSetIndex + 1) % SetCount() : 0;
    CopySet(progress_.currentSetIndex);
    SaveData();
}

void TreasureHuntHandler::SetData() {
    if (TreasureHuntButton* button = Button()) button->ActiveButton();
    if (TreasureHuntPopup* popup = Popup()) popup->SetPopup(GetCurrentCardData());
}

void TreasureHuntHandler::SubscribeViews() {
    // The tick event is static and may outlive a view, so the listeners hold weak references. The
    // raw pointers serve only as the owner keys by which UnsubscribeViews later removes them.
    engine::Weak<TreasureHuntButton> button = Button();
    engine::Weak<TreasureHuntPopup> popup = Popup();
    if (button.Get() != nullptr)
        SubscribeTimerTick(button.Get(), [button](const std::string& text) {
            if (TreasureHuntButton* target = button.Get()) target->SetTimerText(text);
        });
    if (popup.Get() != nullptr)
        SubscribeTimerTick(popup.Get(), [popup](const std::string& text) {
            if (TreasureHuntPopup* target = popup.Get()) target->SetTimerText(text);
        });
}

void TreasureHuntHandler::UnsubscribeViews() {
    if (TreasureHuntButton* button = Button()) UnSubscribeTimerTick(button);
    if (TreasureHuntPopup* popup = Popup()) UnSubscribeTimerTick(popup);
}

// Clearing the owner's earlier listener first means a view that subscribes twice still gets one
// call per tick. The immediate send spares a new listener a wait of up to a second for its first
// text.
void TreasureHuntHandler::SubscribeTimerTick(const void* owner, TreasureHuntTimerTick listener) {
    OnTreasureHuntTimerTick.RemoveAllListeners(owner);
    OnTreasureHuntTimerTick.AddListener(owner, std::move(listener));
    OnTreasureHuntTimerTick.Invoke(GetEndTimeString());
}

void TreasureHuntHandler::UnSubscribeTimerTick(const void* owner) {
    OnTreasureHuntTimerTick.RemoveAllListeners(owner);
}

std::string TreasureHuntHandler::GetEndTimeString() const {
    // Between the deadline and the refresh the difference can be negative; it is held at zero so
    // the label never shows a time below that.
    engine::TimeSpan left = progress_.endTime - CustomTime::Now();
    if (left < engine::TimeSpan()) left = engine::TimeSpan();
    return TimeExtensions::GetFormattedTime(left);
}

void TreasureHuntHandler::StartCountdown() {
    // The previous routine is stopped first, so two loops never tick the same event.
    if (countdown_) countdown_->Stop();
    countdown_ = StartCoroutine(Countdown());
}

engine::Routine TreasureHuntHandler::Countdown() {
    // The end time and the clock are read afresh on each pass, so a change to either takes effect
    // within a second.
    while (CustomTime::Now() < progress_.endTime) {
        OnTreasureHuntTimerTick.Invoke(GetEndTimeString());
        co_await engine::WaitSeconds(1.0f);
    }
    // A rotation refills the views; the popup is not queued for it.
    RefreshAllData();
}

// The load comes first because the other two steps read its result: the views take the new cards
// and the countdown takes the new end time.
void TreasureHuntHandler::RefreshAllData() {
    LoadEventData();
    SetData();
    StartCountdown();
}

// Returns a copy, so the caller's list does not change when a card is taken off. With five cards
// left it holds three, with two left it holds two, and without a set it is empty.
std::vector<TreasureHuntCardPlayerData> TreasureHuntHandler::GetCurrentCardData() const {
    std::vector<TreasureHuntCardPlayerData> cards;
    if (!progress_.treasureHuntCurrentSetData) return cards;
    const auto& all = progress_.treasureHuntCurrentSetData->treasureHuntCardDatas;
    cards.assign(all.begin(),
                 all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, all.size())));
    return cards;
}

int TreasureHuntHandler::GetCurrentRemainingCardsLength() const {
    if (!progress_.treasureHuntCurrentSetData) return 0;
    return static_cast<int>(
        std::min<std::size_t>(3, progress_.treasureHuntCurrentSetData->treasureHuntCardDatas.size()));
}

// The card that becomes visible when the stack moves up. It is nullopt when fewer than three
// remain, as then no new card has to come in.
std::optional<TreasureHuntCardPlayerData> TreasureHuntHandler::GetThirdCardData() const {
    if (!progress_.treasureHuntCurrentSetData ||
        progress_.treasureHuntCurrentSetData->treasureHuntCardDatas.size() < 3)
        return std::nullopt;
    return progress_.treasureHuntCurrentSetData->treasureHuntCardDatas[2];
}

// A missing set counts as fully claimed, so callers that get false here may use the set and its
// first card without another check.
bool TreasureHuntHandler::IsAllRewardClaimInCurrentSet() const {
    return !progress_.treasureHuntCurrentSetData ||
           progress_.treasureHuntCurrentSetData->treasureHuntCardDatas.empty();
}

std::shared_ptr<const BasePurchaseDataSO> TreasureHuntHandler::GetPurchaseDataSO(
    TreasureHuntPurchaseType type) const {
    return treasureHuntAllSetSO != nullptr ? treasureHuntAllSetSO->GetPurchaseDataSO(type) : nullptr;
}

// lastCollectedCardIndex is the number of cards already taken from this set, which is also the
// zero-based place of the next one: after two cards it is 2, and the top card is the third.
TreasureHuntCardKey TreasureHuntHandler::TopCardKey() const {
    return {progress_.currentSetIndex, progress_.lastCollectedCardIndex};
}

// The empty check is needed because the key goes on past the end: after all five cards of set 0
// the top key is 0:5, though no such card exists.
bool TreasureHuntHandler::IsTopCard(const TreasureHuntCardKey& key) const {
    return !IsAllRewardClaimInCurrentSet() && key == TopCardKey();
}

// Takes off whatever card is on top, so a caller with a particular card in mind must ask IsTopCard
// first. On a finished set it does nothing.
void TreasureHuntHandler::OnCardPurchaseSuccess() {
    if (IsAllRewardClaimInCurrentSet()) return;
    auto& cards = progress_.treasureHuntCurrentSetData->treasureHuntCardDatas;
    cards.erase(cards.begin());
    // Reported before the increment, so the analytics get the place of the card just taken and not
    // of the next one.
    TreasureHuntAnalyticsHandler::TreasureHunt_Claimed(progress_.lastCollectedCardIndex);
    progress_.lastCollectedCardIndex += 1;
    if (cards.empty()) {
        TreasureHuntAnalyticsHandler::TreasureHunt_Full_Claimed();
        progress_.isCurrentSetComplete = true;
    }
    // Saved after both the card list and the index have changed. The two must agree in the record,
    // or the stored key would point to a different card than the one on top.
    SaveData();
}

void TreasureHuntHandler::PayCard(const TreasureHuntCardKey& key, const std::vector<RewardData>& rewards) {
    // Paid and taken off in one frame: the frame's saves are one store commit.
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, false);
    // The wallet has been credited already, whatever this check says. A rotation or another
    // payment may have replaced the top card since the button was pressed, and only the card named
    // by the key may go.
    if (IsTopCard(key)) {
        OnCardPurchaseSuccess();
    } else {
        engine::Log::Warning("TreasureHuntHandler: card " + key.ToText() +
                             " was paid after it left the top; its rewards are paid, no other card is taken");
    }
}

// Writes the whole progress as one JSON text; without a save manager nothing is stored.
void TreasureHuntHandler::SaveData() const {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveTreasureHuntProgressData(engine::json::Write(progress_));
}

}  // namespace game
