#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class EventInfoPopup;
class IAPBasedPurchaseButton;
class ProgressBarView;
class RemainingTimerClock;

/// The gem bank's popup: how full the bank is on a two-stage bar (the free
/// cycle fills the first fifth, the bought ones the rest), the free claim of
/// the first fill, the bought claim of every later one with its countdown,
/// the announcement at the unlock, and the info button. It cannot be closed
/// while a free reward waits, and a full bank it opened by itself asks once
/// before it lets the player go. Opens through the popup queue, on the back
/// stack. A view of GameplayUIManager, built with the game scene and reused.
class BonusBankView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* INTRODUCTION =
        "<color=#6861B7>Congrats!</color>  You've unlocked the Stylish Stash. Fill it with gems every time "
        "you "
        "spend energy!";
    static constexpr const char* FREE_CLAIM =
        "<color=#6861B7>Fabulous!</color>  Your Stylish Stash has its first sparkle!";
    static constexpr const char* POST_FREE_CLAIM =
        "<color=#6861B7>Gorgeous start!</color>  Keep playing to fill your stash with more dazzling gems!";
    static constexpr const char* ON_ALMOST_FULL =
        "<color=#6861B7>Almost full!</color>  Keep playing to fill your stash & get that gorgeous bag!";
    static constexpr const char* ON_FULL =
        "Your Stylish Stash is bursting with gems. <color=#6861B7>Time to Shop!</color> ";
    static constexpr const char* LAST_CHANCE = "This chic bag won't last forever!";
    static constexpr const char* kConfirmTitle = "Exclusive deal alert!";
    static constexpr const char* kGiveUp = "Give up";
    static constexpr const char* kRethink = "Rethink";
    static constexpr const char* kClaimFirst = "First claim the reward!";

    static constexpr float kFreeShare = 0.2f;  // of the bar, the free cycle's stage
    static constexpr float kMinFill = 0.3f;  // a bought bar with more than kMinFillCount shows at least this
    static constexpr int kMinFillCount = 9;  // collected
    static constexpr float kOkGrowSeconds = 2.0f;  // the ok button grows in after a free claim
    static constexpr float kStepSeconds = 1.0f;    // the fixed waits of the free claim's second routine

    engine::Weak<engine::Text> _introduction;
    engine::Weak<engine::Text> _suggestionText;
    engine::Weak<engine::GameObject> _progressBarGo;
    engine::Weak<ProgressBarView> _progressBar;
    engine::Weak<engine::Text> _collectedGemsText;
    engine::Weak<engine::Text> _iapGemText;
    engine::Weak<engine::Text> _freeGemText;
    engine::Weak<RemainingTimerClock> _timer;
    engine::Weak<engine::GameObject> _goButton;
    engine::Weak<engine::GameObject> _okButton;
    engine::Weak<engine::GameObject> _freeClaimButton;
    engine::Weak<engine::GameObject> _closeButton;
    engine::Weak<IAPBasedPurchaseButton> _IapClaimButton;
    engine::Weak<engine::GameObject> _freeClaimRightImage;
    engine::Weak<engine::GameObject> _iapClaimRightImage;
    engine::Weak<engine::GameObject> _giftboxImage;  // kept with the art; not shown
    engine::Weak<EventInfoPopup> eventInfoPopup;
    engine::Weak<engine::GameObject> claimableFx;  // also where the reward flight starts
    engine::Weak<engine::Animator> BonusBankAnim;
    std::string _lockerInAnimation = "LockerIn";
    std::string _idleClaimableAnimation = "IdleClaimable";
    std::string _claimAnimation = "Claim";
    std::string _afterFreeClaimAnimation = "AfterFreeClaim";

    bool isAutoOpen = false;  // the bank opened the view by itself; set by the bank
    bool isAnnouncing = false;

    void OnOpenResponseReceived() override;
    void ShowAnnouncementView();
    void ShowView(std::function<void()> onOpenComplete, bool autoOpen);
    using BaseView::ShowView;
    /// The close rule: see the class comment.
    void HideView(std::function<void()> onHideComplete = {}) override;

    void OnCloseButtonClicked() { HideView(); }
    void OnGoButtonClicked();
    void OnOkButtonClicked();
    void OnFreeClaimButtonClicked();
    void OnInfoButtonClick();
    /// The bought claim's press: the store purchase of this cycle's bank.
    void OnIapClaimPressed();
    /// The bought claim's success, once the purchase flow has credited it: shows only.
    void ClaimIapReward();

    /// The bar's fill for a collected count, by the stage of the bank.
    float GetProgression(int collected) const;
    float GetAnimationTime(const std::string& state) const;
    bool IsClaimAnimationRunning() const { return _isClaimAnimationRunning; }

    static BonusBankView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BonusBankView>(*this);
    }

private:
    void SetDefaultState();
    void SetFreeProgressState();
    void SetIapProgressState();
    void OnSimple();
    void OnAlmostFull();
    void StartTimer();
    void SetProgressMinFillValue();
    void UpdateFillState();
    void Play(const std::string& state);
    void ShowButtonAtFullSize(engine::GameObject* button);
    void SetSuggestion(const char* text);
    void LeaveToBoard();
    void ForceHide(std::function<void()> onHideComplete);
    engine::Routine ActivateOkayButton();
    engine::Routine StartRewardClaimAnimation(std::function<void()> action);
    engine::Routine StartAfterFreeRewardClaimAnimation(std::function<void()> action);
    void OnFreeClaimRoutineDone();

    bool _isClaimAnimationRunning = false;
    int _iapGemCount = 0;
    int _freeGemCount = 0;
    int freeClaimSteps_ = 0;  // the free claim's two routines that have finished
};

}  // namespace game
