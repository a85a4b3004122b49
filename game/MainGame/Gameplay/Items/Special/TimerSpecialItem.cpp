/*
 * Runs a chest that stays locked until its timer is over and then drops one item per tap until it
 * is empty. Init or LoadItem binds the definition and fills the record, whose clickedTime and
 * remainingItemSpawn carry the state between sessions. From there a double tap or the info bar
 * starts the countdown, and both its end and a purchase lead to HideTimer, which sets _canSpawn.
 * Being hidden or sent to the background stops only the running countdown; LoadTimer rebuilds it
 * from clickedTime. Bind must come first, because the definition and the countdown's settings come
 * from it.
 */
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate TimerSpecialItem::MakeTemplate() {
    engine::Template prefab{"TimerSpecialItem", [](engine::GameObject& root) {
                                TimerSpecialItem& item = ItemBody::Add<TimerSpecialItem>(root);
                                item._timer =
                                    &UnlockCountdown::AddRing(root, ItemTemplateArt::kOverlayOrder + 1);
                            }};
    return ItemTemplate{game::ItemType::TimerSpecial, std::move(prefab)};
}

// The ring's handle is passed on by hand, because Bind later gives _timer to the countdown of this
// copy.
std::unique_ptr<engine::Component> TimerSpecialItem::Clone() const {
    std::unique_ptr<TimerSpecialItem> copy = ItemBody::Copy(*this);
    copy->_timer = _timer;
    return copy;
}

// Entries are weak, so one whose chest is gone yields null, fails the cast and is skipped. No
// handler or no list counts as nothing unlocking. The asking chest is in the scan as well, which
// does no harm because the callers ask only when its own countdown isn't running.
bool TimerSpecialItem::IsAnyTimerSpecialItemUnlocking() {
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* list =
        items == nullptr ? nullptr : items->GetItems(game::ItemType::TimerSpecial);
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [](const engine::Weak<BaseItem>& entry) {
        auto* chest = dynamic_cast<TimerSpecialItem*>(entry.Get());
        return chest != nullptr && chest->IsItemUnlocking();
    });
}

// ---- creating and loading ----

void TimerSpecialItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    data_ = ItemBody::Bind<TimerSpecialItemSO>(definition_, std::move(definition), "timer-special item",
                                               "timer-special");
    unlock_.Bind(data_->CoolDownTime, data_->unlockCost, _timer);
}

// Sets up a brand-new chest: the fresh record has clickedTime 0, meaning never started, so no
// timer is loaded. The contents are expanded at once; an entry of quantity 2 and one of quantity 1
// make a list of three ids.
void TimerSpecialItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    record_ = TimerSpecialItemPlayerData{};
    record_.itemId = ItemId();
    record_.remainingItemSpawn = data_->GetSpawnItem();
    _canSpawn = false;
    SetSprite();
    ItemBody::Register(*this);
    StartTutorial();
}

void TimerSpecialItem::StartTutorial() {
    StartCoroutine(UnlockCountdown::StartTutorialNextFrame(
        TutorialType::TimerSpecialItem, ItemAction(*this, &TimerSpecialItem::OnPurchaseItem)));
}

void TimerSpecialItem::LoadItem(const std::string& data,
                                std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    // A starting board's record carries only the id and kind; a damaged one is logged. Both start locked.
    record_ = engine::json::ReadOr<TimerSpecialItemPlayerData>(data);
    record_.itemId = ItemId();
    // Must run before the empty-list check: a timer that is over sets _canSpawn here, and the
    // refill below has to be able to lock the chest again.
    LoadTimer();
    SetSprite();
    if (record_.remainingItemSpawn.empty()) {
        record_.remainingItemSpawn = data_->GetSpawnItem();
        _canSpawn = false;  // the saved start moment stays: the next load reads it again
    }
    ItemBody::Register(*this);
    StartTutorial();
}

std::string TimerSpecialItem::GetData() {
    record_.itemType = game::ItemType::TimerSpecial;
    record_.remainingDrops = 0;
    record_.canSpawn = false;
    return engine::json::Write(record_);
}

// ---- the unlock clock ----

void TimerSpecialItem::LoadTimer() {
    const UnlockCountdown::State state =
        unlock_.Resume(*this, record_.clickedTime, ItemAction(*this, &TimerSpecialItem::FinishCountdown));
    if (state == UnlockCountdown::State::Over) _canSpawn = true;
    if (state == UnlockCountdown::State::Hidden) _isItemDisable = true;  // showing it reloads the clock
}

// The second condition also blocks a restart after the countdown has ended, when Running is false
// but the start moment is set. The moment is saved before the countdown begins, so a game closed
// right afterwards still finds the timer started.
void TimerSpecialItem::StartTimerCoroutine() {
    if (unlock_.Running() || record_.clickedTime != 0.0) return;
    record_.clickedTime = RestClock::NowMoment();
    SaveItemAndBoard();
    StartCountdown(data_->CoolDownTime);
    if (IsSelected()) SetInfoView();
}

void TimerSpecialItem::StartCountdown(int seconds) {
    if (!unlock_.Start(*this, seconds, ItemAction(*this, &TimerSpecialItem::FinishCountdown)))
        _isItemDisable = true;  // started while hidden: showing it reloads the clock
}

// Nothing is saved here, because the start moment already in the record tells the next load that
// the time is up.
void TimerSpecialItem::FinishCountdown() {
    HideTimer();
}

// The common end of a countdown and a purchase. Besides hiding the ring it is what opens the
// chest, by setting _canSpawn.
void TimerSpecialItem::HideTimer() {
    if (Timer* timer = _timer.Get()) timer->HideTimer();
    unlock_.ShowClock(false);
    _canSpawn = true;
    // Only the selected item's bar is refreshed: another item's bar stays as the player left it.
    if (IsSelected()) SetInfoView();
}

RewardData TimerSpecialItem::GetCurrentSkipCost() const {
    if (data_ == nullptr) return RewardData();
    return unlock_.SkipCost();
}

// Only asks for the payment; the chest opens in SkipPaid once the answer comes. The price is
// worked out at the press, for the time left at that moment.
void TimerSpecialItem::UnlockSpecialItem() {
    if (!unlock_.Running() || DataManager::Instance() == nullptr) return;
    SkipAdOffer::Pay(GetCurrentSkipCost(), ItemAnswer(*this, &TimerSpecialItem::SkipPaid),
                     "analytics: GemSpent TimerSpecial");
}

void TimerSpecialItem::SkipPaid(bool paid) {
    if (paid) OnPurchaseItem();
}

// Doesn't ask whether a countdown is running, because the tutorial's free button can reach it on a
// chest that was never started.
void TimerSpecialItem::OnPurchaseItem() {
    if (data_ == nullptr) return;
    unlock_.Open(record_.clickedTime);
    HideTimer();
    SaveItemAndBoard();
}

void TimerSpecialItem::OnAdButtonClick() {
    if (!unlock_.Running() || data_ == nullptr || !data_->canUnlockByAd) return;
    SkipAdOffer::RequestAd(RewardAdPlaceType::TIMER_SPECIAL, "TimerSpecial", "TimerSpecial", *this);
}

// Checks the countdown again, since it may have run out between the request and the end of the ad.
// It then returns false and nothing is cut.
bool TimerSpecialItem::ApplyWatchedAd() {
    if (data_ == nullptr || !unlock_.Running()) return false;
    AdCompleted();
    return true;
}

void TimerSpecialItem::AdCompleted() {
    background_.AdWatched();
    // The start moment moves with the time left, so a reload finds the same time.
    unlock_.CutByAd(record_.clickedTime, data_->rechargePercentageForAd);
    // The whole bar again, not the price alone: its countdown would go on from the time before the ad.
    if (IsSelected() && unlock_.Running()) SetInfoView();
    SaveItemAndBoard();
    // Not stopped here: the countdown ends a time at or below 0 at its next step.
}

// ---- the info bar ----

void TimerSpecialItem::SetInfoView() {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || data_ == nullptr) {
        BaseItem::SetInfoView();
        return;
    }
    // Never started: the button is offered only if no other chest is unlocking, otherwise it is
    // gray and the text says why.
    if (record_.clickedTime == 0.0) {
        bar->SetInfoView(this);
        if (IsAnyTimerSpecialItemUnlocking()) {
            bar->SetGrayUnlockButton();
            bar->SetDescription(data_->GetDescriptionWhenAnotherItemUnlocking());
        } else {
            bar->SetUnlockButton(ItemAction(*this, &TimerSpecialItem::StartTimerCoroutine));
            bar->SetDescription(data_->GetDescriptionLockedItem());
        }
        return;
    }
    // Started but not running means the wait is over, so the plain bar without price or ad is
    // enough.
    if (!unlock_.Running()) {
        bar->SetInfoView(this);
        return;
    }
    SkipAdOffer::ShowRecharge(
        *this, unlock_.Left(),
        {GetCurrentSkipCost(), false, data_->canUnlockByAd ? SkipAdOffer::Ad::Always : SkipAdOffer::Ad::Never,
         ItemAction(*this, &TimerSpecialItem::UnlockSpecialItem),
         ItemAction(*this, &TimerSpecialItem::OnAdButtonClick)});
}

// ---- using it ----

void TimerSpecialItem::OnPointerSecondClick() {
    if (data_ == nullptr) return;
    if (_canSpawn) {
        if (NearestCellDrop::HasRoom(*this)) SpawnItem();
        return;
    }
    if (unlock_.Running()) {
        Toast(UNLOCKING_TEXT);
        return;
    }
    ++_touchCount;
    if (!tapWindowOpen_) {
        tapWindowOpen_ = true;
        _touchCoroutine = StartCoroutine(TapWindow());
    }
    if (_touchCount >= 2) {
        if (!IsAnyTimerSpecialItemUnlocking()) {
            StartTimerCoroutine();
        } else {
            Toast(ONE_AT_A_TIME_TEXT);
        }
        return;
    }
    Toast(UNLOCK_FIRST_TEXT);
}

// The window runs from the first tap and later taps don't extend it. Taps at 0.0 and 0.9 seconds
// start the timer; with taps at 0.0 and 1.2 the second finds the count back at 0 and opens a new
// window.
engine::Routine TimerSpecialItem::TapWindow() {
    co_await engine::WaitSeconds(kTapWindow);
    _touchCount = 0;
    tapWindowOpen_ = false;
}

void TimerSpecialItem::SpawnItem() {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr || record_.remainingItemSpawn.empty()) return;
    // Dropping an item calls into other code that may destroy this chest, so the weak handle is
    // checked after Drop and before any member is touched again.
    engine::Weak<TimerSpecialItem> weak(this);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    std::string itemId = record_.GetRandomItem();
    NearestCellDrop::Drop(itemId, *cell);
    if (weak.Get() == nullptr) return;
    // Saved after the drop, so the shortened list and the board with the new item are stored
    // together.
    SaveItemAndBoard();
    if (!record_.remainingItemSpawn.empty()) return;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->TryResetFrame(this);
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    // The cell is cleared before the board is saved, so the emptied chest is not in that save. If
    // it stayed there, LoadItem would find an empty list and fill the chest anew. Destroying comes
    // last because the steps before it still use this object.
    ResetCell();
    SaveBoardData();
    DestroyItem();
}

// ---- storage, dragging and the object's life ----

void TimerSpecialItem::OnStartDrag() {
    unlock_.ShowClock(false);
}

void TimerSpecialItem::OnEndDrag() {
    // The wait may have ended during the drag, so the clock returns only for a chest that is still
    // locked and counting.
    if (!_canSpawn && unlock_.Running()) unlock_.ShowClock(true);
}

void TimerSpecialItem::OnEnable() {
    // A chest that was never disabled, nor found hidden when its clock was started, has nothing to
    // resume here.
    if (!_isItemDisable) return;
    LoadTimer();  // stored chests keep unlocking by the clock
}

// Leaves clickedTime alone, so the hidden time still counts when OnEnable resumes. The tap count
// and window are reset by hand because the stopped routine can no longer do it; a leftover count
// of 1 would let a single later tap start the timer.
void TimerSpecialItem::OnDisable() {
    _isItemDisable = true;
    unlock_.Stop();
    _touchCoroutine.Stop();
    tapWindowOpen_ = false;
    _touchCount = 0;
}

void TimerSpecialItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void TimerSpecialItem::OnApplicationFocus(bool) {
    // Any focus event, gained or lost, is answered: the ad's own return only clears its mark.
    if (!background_.OnFocus(true)) return;
    // The old countdown is dropped and worked out afresh from the saved start moment, so the time
    // spent away is counted too.
    unlock_.Stop();
    LoadTimer();
    if (IsSelected()) SetInfoView();
}

}  // namespace game
