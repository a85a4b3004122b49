/*
 * Chooses what the popup shows from the handler's record each time it opens, and plays the claims
 * out. Opening first resets the parts, then turns on those of one case: free claim, run-out
 * window, full, almost full or still filling. The view pays no gems itself: the free claim goes to
 * the handler and the bought one to the purchase button, and the routines that follow animate and
 * then call Initialize so the fresh cycle starts listening. Closing goes through HideView, which
 * may refuse or ask first, while ForceHide skips those rules.
 */
#include "game/MainGame/Features/BonusBank/BonusBankView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "game/MainGame/Analytics/FeaturesAnalytics.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/ConfirmationView.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Parts are weak references: one that is unset or destroyed is skipped without an error.
void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Switches the whole object that carries the component, not the component alone.
template <class T>
void ShowOwner(const engine::Weak<T>& part, bool shown) {
    if (T* target = part.Get()) target->gameObject().SetActive(shown);
}

void Write(const engine::Weak<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

}  // namespace

// --- Opening -----------------------------------------------------------------

void BonusBankView::ShowView(std::function<void()> onOpenComplete, bool autoOpen) {
    if (onOpenComplete) RegisterOnShowComplete(std::move(onOpenComplete));
    ShowViewInQueue();
    // The flag matters at closing, so setting it after the queue call is in time even if the view
    // opens at once.
    isAutoOpen = autoOpen;
}

void BonusBankView::OnOpenResponseReceived() {
    BaseView::ShowView();
    // ShowAnnouncementView has already laid out its own parts; going on would overwrite them with
    // the state of the bank.
    if (isAnnouncing) return;
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (bank == nullptr) return;
    // Both values are read before a possible reset and keep describing the old cycle after it.
    // That is why runOut is tested ahead of full below: full stays true after the reset, and the
    // plain full case would offer a purchase of the fresh bank.
    const bool full = bank->IsBankFull();
    const bool bought = bank->IsFreeRewardClaimed();
    // A window that closed unclaimed: the fresh cycle first, so the texts show it.
    const bool runOut = full && bought && bank->IsClaimTimeOver();
    if (runOut) bank->ResetData();
    SetDefaultState();
    if (full && !bought) {
        SetSuggestion(FREE_CLAIM);
        ShowButtonAtFullSize(_freeClaimButton.Get());
        // HideView refuses to close in this state, so the button is not offered.
        Show(_closeButton, false);
        Play(_idleClaimableAnimation);
        Show(claimableFx, true);
    } else if (runOut) {
        OnSimple();
        Play(_lockerInAnimation);
        Play(_idleClaimableAnimation);
        Show(claimableFx, true);
    } else if (full) {
        SetSuggestion(ON_FULL);
        if (IAPBasedPurchaseButton* buy = _IapClaimButton.Get()) {
            // The payment can end after the view is gone, so both callbacks reach it through a
            // weak reference. The failure callback turns the button back on, undoing the
            // switch-off in OnIapClaimPressed.
            engine::Weak<BonusBankView> weak(this);
            buy->SetData(
                bank->BoughtClaimOrder(),
                [weak] {
                    if (BonusBankView* view = weak.Get()) view->ClaimIapReward();
                },
                [weak](const std::string&) {
                    BonusBankView* view = weak.Get();
                    if (view == nullptr) return;
                    if (IAPBasedPurchaseButton* again = view->_IapClaimButton.Get())
                        again->SetInteraction(true);
                });
            buy->SetInteraction(true);
        }
        Show(_closeButton, true);
        StartTimer();
        Play(_idleClaimableAnimation);
        Show(claimableFx, true);
    } else if (bank->IsBankAlmostFull()) {
        OnAlmostFull();
    } else {
        OnSimple();
    }
    // The floor is set before the fill that it applies to. Both calls divide by the gem counts
    // that SetDefaultState stored, so they come after it.
    SetProgressMinFillValue();
    UpdateFillState();
}

// The view is reused, so this undoes what the last opening, claim or announcement left showing.
// The texts come from the record as it stands now, so any reset of the cycle must happen before
// this call.
void BonusBankView::SetDefaultState() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (bank == nullptr) return;
    // Both capacities are kept, because GetProgression picks one by stage and both amounts are
    // written out whatever the stage.
    _iapGemCount = bank->GetIAPTradeData().maxRewardCount;
    _freeGemCount = bank->GetFreeTradeData().maxRewardCount;
    Write(_collectedGemsText, std::to_string(bank->CollectedRewardCount()));
    Write(_iapGemText, std::to_string(_iapGemCount));
    Write(_freeGemText, std::to_string(_freeGemCount));
    ShowOwner(_introduction, false);
    Show(_freeClaimButton, false);
    Show(_okButton, false);
    Show(_goButton, false);
    ShowOwner(_IapClaimButton, false);
    ShowOwner(_timer, false);
    ShowOwner(_suggestionText, true);
    Show(_progressBarGo, true);
    Show(_closeButton, true);
    Play(_lockerInAnimation);
    Show(claimableFx, false);
    SetFreeProgressState();
    Show(_iapClaimRightImage, false);
    // A free claim leaves its button non-interactable, and nothing else in this class turns it
    // back on.
    if (engine::GameObject* free = _freeClaimButton.Get())
        if (engine::Button* button = free->GetComponent<engine::Button>()) button->interactable = true;
}

// Shows either the free amount or the image that replaces it. A missing bank counts as unclaimed.
void BonusBankView::SetFreeProgressState() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    const bool claimed = bank != nullptr && bank->IsFreeRewardClaimed();
    ShowOwner(_freeGemText, !claimed);
    Show(_freeClaimRightImage, claimed);
}

void BonusBankView::SetIapProgressState() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    const bool done = bank != nullptr && bank->IsFreeRewardClaimed() && bank->IsBankFull();
    ShowOwner(_iapGemText, !done);
    Show(_iapClaimRightImage, done);
}

void BonusBankView::OnSimple() {
    SetSuggestion(POST_FREE_CLAIM);
    ShowButtonAtFullSize(_okButton.Get());
    Play(_lockerInAnimation);
}

void BonusBankView::OnAlmostFull() {
    SetSuggestion(ON_ALMOST_FULL);
    ShowButtonAtFullSize(_okButton.Get());
    Play(_lockerInAnimation);
}

void BonusBankView::StartTimer() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    RemainingTimerClock* timer = _timer.Get();
    if (bank == nullptr || timer == nullptr) return;
    timer->gameObject().SetActive(true);
    engine::Weak<BonusBankView> weak(this);
    // The reset comes before the hide: HideView then finds a fresh bank that is not full, so it
    // neither refuses nor asks. The cycle is reset even if the view has gone.
    timer->StartTimer(bank->EndTime(), [weak] {
        if (BonusBankHandler* owner = BonusBankHandler::Instance()) owner->ResetData();
        BonusBankView* view = weak.Get();
        if (view != nullptr && view->IsActive()) view->HideView();
    });
    timer->ForceStartTimer();
}

// With a free capacity of 50, 25 gems give 25 * 0.2 / 50 = 0.1. With a bought capacity of 100, 50
// gems give 50 * 0.8 / 100 + 0.2 = 0.6, so an empty bought bank starts at 0.2, where the free
// stage ended. The max with 1 avoids a division by zero while a capacity is still 0.
float BonusBankView::GetProgression(int collected) const {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    const float count = static_cast<float>(collected);
    if (bank == nullptr || bank->IsFreeRewardUnclaimed())
        return count * kFreeShare / static_cast<float>(std::max(1, _freeGemCount));
    return count * (1.0f - kFreeShare) / static_cast<float>(std::max(1, _iapGemCount)) + kFreeShare;
}

// With a bought capacity of 100, 10 gems come to 0.28 and are lifted to 0.3, while 13 come to
// 0.304 and need no floor. Nine gems or fewer keep their true share, as does the whole free cycle.
void BonusBankView::SetProgressMinFillValue() {
    ProgressBarView* bar = _progressBar.Get();
    UIPerfectFill* fill = bar != nullptr ? bar->_fill.Get() : nullptr;
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (fill == nullptr || bank == nullptr) return;
    const int collected = bank->CollectedRewardCount();
    // A bought bar that has begun shows clearly more than the free stage it already passed.
    fill->minFill =
        GetProgression(collected) < kMinFill && collected > kMinFillCount && bank->IsFreeRewardClaimed()
            ? kMinFill
            : 0.0f;
}

void BonusBankView::UpdateFillState() {
    ProgressBarView* bar = _progressBar.Get();
    UIPerfectFill* fill = bar != nullptr ? bar->_fill.Get() : nullptr;
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (fill != nullptr && bank != nullptr) fill->Fill(GetProgression(bank->CollectedRewardCount()));
}

// Without an animator the length is 0, so the claim routines still run through, with just their
// fixed waits.
float BonusBankView::GetAnimationTime(const std::string& state) const {
    const engine::Animator* animator = BonusBankAnim.Get();
    return animator != nullptr ? AnimationHandler::GetAnimatorClipLength(*animator, state) : 0.0f;
}

// State names can come from the data asset, so one the animator does not have is skipped.
void BonusBankView::Play(const std::string& state) {
    engine::Animator* animator = BonusBankAnim.Get();
    if (animator != nullptr && animator->HasState(state)) animator->Play(state);
}

// A button left at zero scale would be active yet invisible. Other scales are kept as they are.
void BonusBankView::ShowButtonAtFullSize(engine::GameObject* button) {
    if (button == nullptr) return;
    const engine::Vector3 scale = button->transform().localScale();
    if (scale.x == 0.0f || scale.y == 0.0f) button->transform().SetLocalScale(engine::Vector3::One());
    button->SetActive(true);
}

void BonusBankView::SetSuggestion(const char* text) {
    Write(_suggestionText, text);
}

// --- Announcement --------------------------------------------------------------

void BonusBankView::ShowAnnouncementView() {
    // Set before the view is queued, because OnOpenResponseReceived checks it when the queue opens
    // the view. It also lifts the claim-first rule in HideView, so an announcement can be closed.
    isAnnouncing = true;
    ShowOwner(_suggestionText, false);
    ShowOwner(_introduction, true);
    Write(_introduction, INTRODUCTION);
    Show(_okButton, false);
    Show(_freeClaimButton, false);
    ShowOwner(_IapClaimButton, false);
    ShowOwner(_timer, false);
    Show(claimableFx, false);
    Show(_goButton, true);
    Show(_progressBarGo, false);
    Show(_closeButton, true);
    Play(_lockerInAnimation);
    engine::Weak<BonusBankView> weak(this);
    // The flag has to fall once the announcement is hidden, or the next opening would skip the
    // bank's state.
    RegisterOnHideComplete([weak] {
        BonusBankView* view = weak.Get();
        if (view == nullptr) return;
        view->isAnnouncing = false;
        Show(view->_goButton, false);
    });
    ShowViewInQueue();
}

// --- Closing -------------------------------------------------------------------

void BonusBankView::HideView(std::function<void()> onHideComplete) {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (bank != nullptr && bank->IsBankFull() && bank->IsFreeRewardUnclaimed() && !isAnnouncing) {
        if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
            toasts->PlayImageToastMessageAnimation(transform().position(), nullptr, kClaimFirst);
        return;
    }
    // A free claim marks the record as claimed at once, so the rule above no longer holds the
    // view. This one keeps it open until the reward has landed.
    if (_isClaimAnimationRunning) return;
    if (isAutoOpen && bank != nullptr && bank->IsBankFull() && !bank->IsClaimTimeOver()) {
        // Cleared before asking, so the question comes once: after a rethink, the next close goes
        // straight through. Giving up uses ForceHide, and without a confirmation view the close
        // simply proceeds.
        isAutoOpen = false;
        if (ConfirmationView* confirm = GameplayUIManager::TryGetView<ConfirmationView>()) {
            confirm->gameObject().SetAsLastSibling();  // over this view
            engine::Weak<BonusBankView> weak(this);
            confirm->SetView(
                [weak, onHideComplete] {
                    if (BonusBankView* view = weak.Get()) view->ForceHide(onHideComplete);
                },
                kConfirmTitle, LAST_CHANCE, kGiveUp, kRethink);
            return;
        }
    }
    ForceHide(std::move(onHideComplete));
}

// Stops the countdown first, so its end action does not fire for a closed view.
void BonusBankView::ForceHide(std::function<void()> onHideComplete) {
    if (RemainingTimerClock* timer = _timer.Get()) timer->StopTimer();
    BaseView::HideView(std::move(onHideComplete));
}

// Starts a level only from outside play; during play it just closes. HideView still applies its
// rules, so the view may stay open.
void BonusBankView::LeaveToBoard() {
    if (!GameManager::IsCoreGameplayActive())
        if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->OnPlayButtonClick();
    HideView();
}

void BonusBankView::OnGoButtonClicked() {
    LeaveToBoard();
}

void BonusBankView::OnOkButtonClicked() {
    LeaveToBoard();
}

void BonusBankView::OnInfoButtonClick() {
    if (EventInfoPopup* info = eventInfoPopup.Get()) info->ShowView();
}

// --- Claims --------------------------------------------------------------------

void BonusBankView::OnFreeClaimButtonClicked() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    // The record is checked again at the press, so a repeated or late press cannot claim twice.
    if (bank == nullptr || _isClaimAnimationRunning || !bank->IsBankFull() || bank->IsFreeRewardClaimed())
        return;
    if (engine::GameObject* free = _freeClaimButton.Get())
        if (engine::Button* button = free->GetComponent<engine::Button>()) button->interactable = false;
    FeaturesAnalytics::Bonus_Vault_Free_Claimed();
    // Paid before the animation starts, so closing or losing the view midway costs the player
    // nothing.
    bank->ClaimReward();
    freeClaimSteps_ = 0;
    engine::Weak<BonusBankView> weak(this);
    auto done = [weak] {
        if (BonusBankView* view = weak.Get()) view->OnFreeClaimRoutineDone();
    };
    // The two routines run side by side and share one callback, which counts them from the zero
    // set above.
    StartCoroutine(StartRewardClaimAnimation(done));
    StartCoroutine(StartAfterFreeRewardClaimAnimation(done));
    // Outside play the view stays open after the claim and needs a way out; during play
    // OnFreeClaimRoutineDone closes it.
    if (!GameManager::IsCoreGameplayActive()) StartCoroutine(ActivateOkayButton());
}

// The flight's duration is not fixed, so either routine may end last. The view closes on the
// second call, whichever routine makes it.
void BonusBankView::OnFreeClaimRoutineDone() {
    freeClaimSteps_ += 1;
    if (freeClaimSteps_ > 1 && GameManager::IsCoreGameplayActive()) HideView();
}

void BonusBankView::OnIapClaimPressed() {
    BonusBankHandler* bank = BonusBankHandler::Instance();
    IAPBasedPurchaseButton* buy = _IapClaimButton.Get();
    if (bank == nullptr || buy == nullptr || !bank->IsBankFull() || bank->IsClaimTimeOver()) return;
    // The order names this cycle as it stands at the press: a payment that
    // lands after the window closed pays its gems and leaves the next cycle alone.
    buy->order = bank->BoughtClaimOrder();
    // Stays off while the payment runs, so a second press cannot start another one; the failure
    // callback turns it on again.
    buy->SetInteraction(false);
    buy->OnButtonClick();
}

void BonusBankView::ClaimIapReward() {
    FeaturesAnalytics::Bonus_Vault_IAP_Successful();
    if (!IsActive()) {
        // No flight to refresh the counter: it is told at once, and the fresh cycle starts filling.
        if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
            counters->RaiseOnRewardChangeAction("Gem", DataManager::Gem());
        if (BonusBankHandler* bank = BonusBankHandler::Instance()) bank->Initialize();
        return;
    }
    engine::Weak<BonusBankView> weak(this);
    // Closes with ForceHide, so neither the claim-first rule nor the give-up question can stop it
    // after a paid claim.
    StartCoroutine(StartRewardClaimAnimation([weak] {
        if (BonusBankView* view = weak.Get()) view->ForceHide({});
    }));
}

// The action is taken by value so that it lives in the coroutine's frame across the waits; a
// reference could dangle by the time it is called.
engine::Routine BonusBankView::StartRewardClaimAnimation(std::function<void()> action) {
    _isClaimAnimationRunning = true;
    Show(claimableFx, true);
    Play(_claimAnimation);
    co_await engine::WaitSeconds(GetAnimationTime(_claimAnimation));
    BonusBankHandler* bank = BonusBankHandler::Instance();
    const RewardPlayerData reward =
        bank != nullptr ? bank->CurrentTaskPlayerData().rewardPlayerData : RewardPlayerData{};
    engine::GameObject* from = claimableFx.Get();
    const engine::Vector3 start = from != nullptr ? from->transform().position() : transform().position();
    // Shared with the flight: it may land after this routine has stopped with the view.
    auto landed = std::make_shared<bool>(false);
    FxItemFactory* fx = FxItemFactory::Instance();
    // With no effect factory or no reward id there is no flight to wait for. The flag is then set
    // at once, or the routine would never reach its action.
    if (fx != nullptr && !reward.rewardId.empty())
        fx->PlayRewardCollectionEffect(RewardData(reward), start, [landed] { *landed = true; });
    else
        *landed = true;
    engine::WaitUntil arrived([landed] { return *landed; });
    co_await arrived;
    // Cleared before the action, because the action can call HideView, which does nothing while
    // this flag is set.
    _isClaimAnimationRunning = false;
    if (action) action();
    // A reset cycle does not fill until the next Initialize, so this runs whatever the action did.
    if (BonusBankHandler* owner = BonusBankHandler::Instance()) owner->Initialize();
}

// With a claim clip of 1.5 s and an after-claim clip of 2 s, the second clip starts at 2.5 s, the
// texts and bar change at 3.5 s and the action runs at 6.5 s.
engine::Routine BonusBankView::StartAfterFreeRewardClaimAnimation(std::function<void()> action) {
    co_await engine::WaitSeconds(GetAnimationTime(_claimAnimation) + kStepSeconds);
    Play(_afterFreeClaimAnimation);
    co_await engine::WaitSeconds(kStepSeconds);
    SetSuggestion(POST_FREE_CLAIM);
    Show(_freeClaimButton, false);
    SetFreeProgressState();
    // The free reward now counts as claimed, so an empty bank moves the bar to 0.2, the start of
    // the bought stage.
    UpdateFillState();
    co_await engine::WaitSeconds(GetAnimationTime(_afterFreeClaimAnimation) + kStepSeconds);
    if (action) action();
}

// Grows the button from half to full size over two seconds: 0.5 at the start, 0.75 after one
// second.
engine::Routine BonusBankView::ActivateOkayButton() {
    for (float t = 0.0f; t < kOkGrowSeconds; t += engine::Time::DeltaTime()) {
        // Looked up again each frame, since the button may be destroyed between frames.
        engine::GameObject* ok = _okButton.Get();
        if (ok == nullptr) co_return;
        const float scale = 0.5f + 0.5f * (t / kOkGrowSeconds);
        // Scaled before it is activated, so it does not flash at its old size on the first frame.
        ok->transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
        ok->SetActive(true);
        co_await engine::NextFrame();
    }
    // The last pass of the loop ends just short of full size, so the exact scale is set here.
    if (engine::GameObject* ok = _okButton.Get()) ok->transform().SetLocalScale(engine::Vector3::One());
}

}  // namespace game
