/*
 * Runs the gem bank: player actions fill it, a full bank opens a claim window, and a claim leads
 * on to the next cycle. Initialize loads the record and either listens for actions or, for a full
 * bank, decides whether to show the popup again. UpdateTaskProgress fills the bank and sets the
 * end of the window. The free reward is paid by ClaimReward, a bought one is closed by
 * DeliverPurchase, and after both the cycles use the bought trade. All of this works on record_,
 * which must be saved after each change.
 */
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/TaskFeedbackToastMessage.h"
#include "game/MainGame/FX/ToastHolder.h"
#include "game/MainGame/Features/BonusBank/BonusBankButton.h"
#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Lets the trade getters return a reference even without a data asset; being static, it outlives
// the call.
const TradeData& NoTrade() {
    static const TradeData none;
    return none;
}

}  // namespace

void BonusBankHandler::Awake() {
    Manager<BonusBankHandler>::Awake();
    // A duplicate handler must not register, since the purchase feature belongs to the one
    // registered instance; OnDestroy makes the same test before it deregisters.
    if (!IsRegisteredInstance()) return;
    // Registered before the purchase flow's start-up pass: a bank bought
    // before a kill ends its cycle in the transaction that credits it.
    PurchaseFlow::RegisterFeature(kFeature, [](const PurchaseIntent& intent) {
        if (BonusBankHandler* bank = BonusBankHandler::Instance()) bank->DeliverPurchase(intent);
    });
}

void BonusBankHandler::OnDestroy() {
    StopFilling();
    StopPopupListener();
    if (IsRegisteredInstance()) PurchaseFlow::DeregisterFeature(kFeature);
    Manager<BonusBankHandler>::OnDestroy();
}

BonusBankView* BonusBankHandler::View() {
    return GameplayUIManager::TryGetView<BonusBankView>();
}

BonusBankButton* BonusBankHandler::Button() {
    // Null while there is no home panel, so every caller tests the result.
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->bonusBankButton.Get() : nullptr;
}

// --- Derived values --------------------------------------------------------

bool BonusBankHandler::IsFeatureUnlocked() const {
    // A missing data asset counts as locked, which lets callers read bonusBankDataSO once this has
    // returned true.
    return bonusBankDataSO != nullptr && bonusBankDataSO->isBonusBankEnabled &&
           DataManager::ExperienceLevel() >= bonusBankDataSO->unlockLevel;
}

bool BonusBankHandler::IsBankAlmostFull() const {
    return static_cast<float>(record_.maxRewardCount) * kAlmostFullShare <=
           static_cast<float>(record_.collectedRewardCount);
}

bool BonusBankHandler::IsClaimTimeOver() const {
    // An unfilled cycle has the minimum date as its end and therefore counts as over too. To learn
    // whether a real window has closed, also check that the bank is full.
    return record_.endTime < CustomTime::Now();
}

const TradeData& BonusBankHandler::GetTradeData() const {
    // The free trade applies until its reward has been claimed, the bought trade in every cycle
    // after that.
    return IsFreeRewardClaimed() ? GetIAPTradeData() : GetFreeTradeData();
}

const TradeData& BonusBankHandler::GetFreeTradeData() const {
    return bonusBankDataSO != nullptr ? bonusBankDataSO->freeRewardData : NoTrade();
}

const TradeData& BonusBankHandler::GetIAPTradeData() const {
    return bonusBankDataSO != nullptr ? bonusBankDataSO->iapRewardData : NoTrade();
}

// --- Start-up and level -----------------------------------------------------

void BonusBankHandler::Initialize() {
    engine::Log::Info("BonusBankHandler.Initialize()");
    // A locked bank returns before LoadData, so its record is neither created nor saved.
    if (!IsFeatureUnlocked()) {
        if (BonusBankButton* button = Button()) button->HideButton();
        return;
    }
    LoadData();
    if (!IsBankFull()) {
        Listen();
    } else {
        TimeHandler* clock = TimeHandler::Instance();
        const bool dayChanged = clock != nullptr && clock->IsDayChanged();
        // A full bank asks for its popup again after a change of day, a closed window or an
        // unclaimed free reward. Otherwise the saved flag decides: it is still true if the popup
        // was queued in an earlier run but never shown.
        if (dayChanged || IsClaimTimeOver() || IsFreeRewardUnclaimed()) {
            record_.CanShowPopup = true;
            SaveData();
        }
    }
    if (record_.CanShowPopup)
        // Queued once the home is up: its arrival closes every popup opened before it.
        OfferPopupOpener::OpenWhenHomeIsUp([weak = engine::Weak<BonusBankHandler>(this)] {
            // This trigger only fills the parameter; ShowPopupOnBankFull ignores it, and no
            // progress is added.
            BaseTaskTriggerData start;
            start.value = 0;
            if (BonusBankHandler* bank = weak.Get()) bank->ShowPopupOnBankFull(start);
        });
    SetButton();
    if (BonusBankButton* button = Button()) button->ShowButton();
}

void BonusBankHandler::OnLevelChange(int level) {
    engine::Log::Info("BonusBankHandler.OnLevelChange(" + std::to_string(level) + ")");
    // Only the exact unlock level passes, so later level-ups do not run the start-up and the
    // announcement again.
    if (!IsFeatureUnlocked() || level != bonusBankDataSO->unlockLevel) return;
    Initialize();
    if (BonusBankView* view = View()) view->ShowAnnouncementView();
}

// --- The record --------------------------------------------------------------

void BonusBankHandler::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<BonusBankPlayerData> stored =
        saves != nullptr ? saves->GetBonusBankPlayerData() : std::nullopt;
    if (stored) {
        record_ = std::move(*stored);
    } else {
        // Reset before GetTradeData is called, so the trade is chosen from a blank record and not
        // from an earlier one.
        record_ = BonusBankPlayerData{};
        FillNewPlayerData(GetTradeData());
    }
    // A cycle that cannot fill (a damaged or hand-made record) starts again from its trade.
    if (record_.maxRewardCount <= 0 || record_.taskPlayerData.taskTotalProgress <= 0) {
        engine::Log::Warning("BonusBankHandler: the saved cycle cannot fill; a new one starts");
        FillNewPlayerData(GetTradeData());
    }
    // This is where a claimed cycle turns into the next one. ClaimReward leaves isFeatureEnd true
    // and the end at the minimum date, so both tests hold on the next load and a bought cycle
    // starts.
    if (IsClaimTimeOver() && record_.isFeatureEnd) {
        record_.isFirstRewardClaimed = true;
        FillNewPlayerData(GetIAPTradeData());
    }
    loaded_ = true;
    SaveData();
}

void BonusBankHandler::SaveData() const {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveBonusBankPlayerData(record_);
}

void BonusBankHandler::FillNewPlayerData(const TradeData& trade) {
    // Starts an empty cycle of the given trade. It neither saves nor touches isFirstRewardClaimed
    // and CanShowPopup; callers set and save those themselves.
    record_.maxRewardCount = trade.maxRewardCount;
    record_.collectedRewardCount = 0;
    record_.endTime = engine::DateTime::MinValue();
    record_.isFeatureEnd = false;
    record_.taskPlayerData = TaskPlayerData::From(trade.taskData);
}

void BonusBankHandler::UpdatePlayerData() {
    // Marks the free reward as claimed and empties the bank, but keeps trade and task progress; a
    // new cycle needs FillNewPlayerData.
    record_.isFirstRewardClaimed = true;
    record_.collectedRewardCount = 0;
    SaveData();
}

void BonusBankHandler::EndEvent() {
    // An unclaimed free reward never expires: its cycle is not ended even when the window has
    // passed.
    if (!IsClaimTimeOver() || IsFreeRewardUnclaimed()) return;
    record_.isFeatureEnd = true;
    SaveData();
}

void BonusBankHandler::HideFeatureButton() {
    if (!record_.isFeatureEnd) return;
    if (BonusBankButton* button = Button()) button->HideButton();
}

// --- Filling -----------------------------------------------------------------

void BonusBankHandler::Listen() {
    TaskEngine* bus = TaskEngine::Instance();
    if (bus == nullptr) return;
    // Once per cycle, however often Initialize runs: a second registration would count twice.
    StopFilling();
    StopPopupListener();
    // Kept apart from the record, because a new cycle can bring another task while the listeners
    // still have to be removed under the old id. It is set only after the two stops above, which
    // need the previous value.
    listenedId_ = record_.taskPlayerData.taskID;
    engine::Weak<BonusBankHandler> weak(this);
    bus->RegisterAction(listenedId_, this, [weak](const BaseTaskTriggerData& trigger) {
        if (BonusBankHandler* bank = weak.Get()) bank->UpdateTaskProgress(trigger);
    });
    // A second owner key lets the popup listener be removed while the filling goes on, and the
    // other way round.
    bus->RegisterAction(listenedId_, PopupOwner(), [weak](const BaseTaskTriggerData& trigger) {
        if (BonusBankHandler* bank = weak.Get()) bank->ShowPopupOnBankFull(trigger);
    });
    fillListening_ = true;
    popupListening_ = true;
}

void BonusBankHandler::StopFilling() {
    if (!fillListening_) return;
    fillListening_ = false;
    if (TaskEngine* bus = TaskEngine::Instance()) bus->DeregisterAction(listenedId_, this);
}

void BonusBankHandler::StopPopupListener() {
    if (!popupListening_) return;
    popupListening_ = false;
    if (TaskEngine* bus = TaskEngine::Instance()) bus->DeregisterAction(listenedId_, PopupOwner());
}

engine::Routine BonusBankHandler::StopFillingLater() {
    co_await engine::WaitSeconds(kStopListeningSeconds);
    // Tested again because the record can have changed during the wait.
    if (IsFreeRewardClaimed()) StopFilling();
}

void BonusBankHandler::UpdateTaskProgress(const BaseTaskTriggerData& trigger) {
    TaskPlayerData& task = record_.taskPlayerData;
    // With a target of 10, progress 8 and a trigger of 5, the sum of 13 pays one reward and leaves
    // 3. A trigger of 25 from 0 also pays one reward and leaves 15, so the next action completes
    // the task again.
    task.taskCurrentProgress += trigger.value;
    // One completion per call at most: a larger surplus waits for the next action.
    if (task.taskCurrentProgress >= task.taskTotalProgress) {
        task.taskCurrentProgress -= task.taskTotalProgress;
        record_.collectedRewardCount += task.rewardPlayerData.quantity;
        if (IsBankFull()) {
            // The last reward can overshoot: 95 gems plus 10 in a bank of 100 is cut to 100, and
            // the surplus is lost.
            record_.collectedRewardCount = record_.maxRewardCount;
            const int hours = bonusBankDataSO != nullptr ? bonusBankDataSO->claimTime : 0;
            // Opens the claim window. The date must be set before SetButton, whose countdown reads
            // it, and it also serves as the key of this cycle for a purchase. Without a data asset
            // the window is 0 hours long.
            record_.endTime = CustomTime::Now().AddHours(hours);
            SetButton();
            ShowToast(true);
            if (IsFreeRewardClaimed()) StartCoroutine(StopFillingLater());
        } else {
            ShowToast(false);
        }
    }
    SaveData();
}

void BonusBankHandler::AddGems(int value) {
    // Saving is left to UpdateTaskProgress, which also counts the call as one step of the task.
    record_.collectedRewardCount += value;
    BaseTaskTriggerData one;
    one.value = 1;
    UpdateTaskProgress(one);
}

void BonusBankHandler::ShowToast(bool full) const {
    ToastHolder* toasts = ToastHolder::Instance();
    TaskFeedbackToastMessage* toast = toasts != nullptr ? toasts->bonusBankToastMessage.Get() : nullptr;
    if (toast == nullptr || bonusBankDataSO == nullptr) return;
    // The bank's full toast reads its count as well, "100/100".
    if (full && !toast->IsShowing())
        if (engine::Text* text = toast->fullText.Get())
            text->SetText(std::to_string(record_.collectedRewardCount) + "/" +
                          std::to_string(record_.maxRewardCount));
    toast->ShowMessage(
        SpriteHandler::PictureOf(full ? bonusBankDataSO->completeIcon : bonusBankDataSO->emptyIcon),
        record_.collectedRewardCount, record_.maxRewardCount);
}

// --- Popups ------------------------------------------------------------------

void BonusBankHandler::QueueView(bool automatic, std::function<void()> onShown) {
    BonusBankView* view = View();
    if (view == nullptr) {
        // Runs the callback even though nothing is shown, because callers rely on it to clear
        // _inQueue.
        if (onShown) onShown();
        return;
    }
    // The flag and the callback are set before queueing, so both are in place whenever the view
    // comes up.
    view->isAutoOpen = automatic;
    view->RegisterOnShowComplete(std::move(onShown));
    view->ShowViewInQueue();
}

void BonusBankHandler::ShowPopupOnBankFull(const BaseTaskTriggerData&) {
    // While a bank popup is waiting, further triggers change nothing here.
    if (_inQueue) return;
    engine::Weak<BonusBankHandler> weak(this);
    if (IsBankFull()) {
        // Saved before the popup is queued and cleared once it has been shown, so a run that ends
        // in between shows it at the next start.
        record_.CanShowPopup = true;
        SaveData();
        // Has to come before QueueView: without a view the callback runs at once, and setting the
        // flag afterwards would leave it true and block later popups.
        _inQueue = true;
        StopPopupListener();
        QueueView(true, [weak] {
            BonusBankHandler* bank = weak.Get();
            if (bank == nullptr) return;
            bank->_inQueue = false;
            bank->record_.CanShowPopup = false;
            bank->SaveData();
        });
        return;
    }
    // The early hint is for bought cycles only, and its flag keeps later triggers near the limit
    // from opening it again.
    if (IsFreeRewardClaimed() && IsBankAlmostFull() && !hasAlmostFullPopupShown) {
        _inQueue = true;
        hasAlmostFullPopupShown = true;
        QueueView(true, [weak] {
            if (BonusBankHandler* bank = weak.Get()) bank->_inQueue = false;
        });
    }
}

void BonusBankHandler::ShowPopUpOnTimerEnd() {
    // A cycle that was claimed or ended before the timer ran out needs no popup.
    if (!IsBankFull() || record_.isFeatureEnd) return;
    // Ended first: the view opened below finds the window closed and starts the fresh cycle.
    EndEvent();
    BonusBankView* view = View();
    if (view == nullptr || view->IsActive() || _inQueue) return;
    engine::Weak<BonusBankHandler> weak(this);
    QueueView(false, [weak] {
        // No further automatic popup of the bank during this run.
        if (BonusBankHandler* bank = weak.Get()) bank->_inQueue = true;
    });
}

void BonusBankHandler::SetButton() const {
    if (BonusBankButton* button = Button()) button->SetButton();
}

// --- Claims ------------------------------------------------------------------

void BonusBankHandler::ClaimReward() {
    if (BonusBankButton* button = Button()) button->IndicatorActive(false);
    if (!IsBankFull()) return;
    // A bought cycle is paid by its store purchase alone (DeliverPurchase).
    if (IsFreeRewardClaimed()) {
        engine::Log::Warning("BonusBankHandler: a bought bank is claimed through the store only");
        return;
    }
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(record_.taskPlayerData.rewardPlayerData.rewardId, record_.maxRewardCount,
                               false);
    // Together with the minimum end date this marks the cycle as finished, which LoadData takes as
    // the sign to start a bought one.
    record_.isFeatureEnd = true;
    record_.endTime = engine::DateTime::MinValue();
    StopFilling();
    // Saved in the frame of the credit: the frame's saves are one store commit.
    UpdatePlayerData();
}

void BonusBankHandler::ResetData() {
    // Starts the next bought cycle at once, without waiting for a load. The button is refreshed
    // last, when the bank is already empty, so its mark and countdown go off.
    record_.isFirstRewardClaimed = true;
    FillNewPlayerData(GetIAPTradeData());
    SaveData();
    SetButton();
}

std::string BonusBankHandler::CycleKey() const {
    // The end of the window is written when the bank fills and replaced when the cycle closes, so
    // it tells one full bank from the next.
    return record_.endTime.ToIso8601();
}

PurchaseOrder BonusBankHandler::BoughtClaimOrder() const {
    PurchaseOrder order;
    if (bonusBankDataSO != nullptr && bonusBankDataSO->iAPPurchaseDataSO != nullptr)
        order.itemName = bonusBankDataSO->iAPPurchaseDataSO->itemName;
    // Build the order while the bank is full: only then does the key hold a real end date, and
    // DeliverPurchase accepts no other state.
    order.rewards = {RewardData(record_.taskPlayerData.rewardPlayerData.rewardId, record_.maxRewardCount)};
    order.feature = kFeature;
    order.key = CycleKey();
    return order;
}

void BonusBankHandler::DeliverPurchase(const PurchaseIntent& intent) {
    // Before the bank has loaded this run (a payment left from the last one), the stored cycle as it stands.
    if (!loaded_) {
        GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
        std::optional<BonusBankPlayerData> stored =
            saves != nullptr ? saves->GetBonusBankPlayerData() : std::nullopt;
        // loaded_ stays false, so a later Initialize still runs the full LoadData on what is saved
        // here.
        if (stored) record_ = std::move(*stored);
    }
    // A repeated delivery ends here as well: the first one empties the bank and resets its end
    // date, so neither the full test nor the key matches again. Nothing is saved on this path.
    if (!IsBankFull() || record_.isFeatureEnd || IsFreeRewardUnclaimed() || intent.key != CycleKey()) {
        engine::Log::Warning("BonusBankHandler: the bought cycle " + intent.key +
                             " is over; its gems are paid, the bank is left as it is");
        return;
    }
    StopFilling();
    // None of these values is saved by itself. ResetData replaces them with a fresh bought cycle
    // and does the only save, so the store goes straight from the full bank to the new one.
    record_.isFeatureEnd = true;
    record_.endTime = engine::DateTime::MinValue();
    record_.isFirstRewardClaimed = true;
    record_.collectedRewardCount = 0;
    ResetData();
}

}  // namespace game
