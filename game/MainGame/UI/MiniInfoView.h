#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/MiniInfoViewButton.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class BaseItem;

/// The board's info bar: the selected item's picture, name, level and
/// description or countdown, and the buttons of what the item allows (sell,
/// delete and undo, unlock free or for a price, skip a rest, watch an ad,
/// collect, claim a bubble). The items decide which buttons to offer; the bar
/// shows them and runs their actions. A view of the board's registry
/// (CoreUIManager), made by the board builder and living with the board. It
/// keeps the shown item as a weak handle.
class MiniInfoView final : public BaseView {
public:
    static constexpr const char* kDefaultText = "Tap on an object to view it's info.";
    static constexpr const char* kUndoText =
        "Tap on the undo button to bring back the deleted object on the grid.";
    static constexpr const char* kRechargeText = "Wait While Source is Recharging...";

    static constexpr int kLongHeading = 19;             // characters from which the heading's width is fixed
    static constexpr float kLongHeadingWidth = 475.0f;  // canvas units

    // Set by the board builder; every field may be empty.
    engine::Weak<engine::GameObject> questionMarkGo;  // stands where "i" is while nothing is selected
    engine::Weak<engine::Text> _titleText;            // "{name} (Lvl {level})"
    engine::Weak<engine::Text> _itemLevelText;  // hidden with the empty bar; the title carries the level
    engine::Weak<engine::Text> _descriptionText;
    engine::Weak<engine::Image> _itemImage;  // the selected item's picture
    engine::Weak<engine::Button> _infoButton;
    engine::Weak<engine::Button> _rewardNotificationButton;  // no step of the bar shows it
    engine::Weak<engine::GameObject> _greyUnlockButton;      // the unlock that cannot be pressed yet
    engine::Weak<MiniInfoViewButton> _sellButton;
    engine::Weak<MiniInfoViewButton> _deleteButton;
    engine::Weak<MiniInfoViewButton> _undoButton;
    engine::Weak<MiniInfoViewButton> _unlockWithoutCostButton;
    engine::Weak<MiniInfoViewButton> _unlockWithCostButton;
    engine::Weak<MiniInfoViewButton> _collectButton;
    engine::Weak<MiniInfoViewButton> _adButton;
    engine::Weak<MiniInfoViewButton> _skipButton;
    engine::Weak<MiniInfoViewButton> _bubbleClaimButton;
    engine::Weak<MiniInfoViewButton> _bubbleAdClaimButton;
    engine::Weak<engine::Text> _timerText;  // the countdown
    engine::Weak<engine::GameObject> _timerGO;
    engine::Weak<engine::LayoutElement> _headingLayoutElement;
    engine::Weak<engine::Animator> adButtonAnimator;  // content animation of the ad button
    std::string adButtonHighlightAnimationId = "Highlight";

    /// The empty bar: "?" instead of "i", no title, picture or buttons, and the
    /// board's pending undo dropped.
    void SetDefaultView();
    /// Every button and the countdown off, the title and picture shown.
    void ResetView();
    /// Selects the item: heading, picture and discovery hint; drops the
    /// board's pending undo (an undo is offered only while the bar still shows
    /// the removed item's undo view).
    void SetBaseData(BaseItem* item);
    /// SetBaseData and the item's description; none shows the empty bar.
    void SetInfoView(BaseItem* item);
    void SetDescription(const std::string& text);
    /// The item's base data, the countdown from seconds and the recharging text.
    void SetRechargeView(BaseItem* item, int seconds);
    /// The countdown of an item that goes by itself, from seconds.
    void SetAutoDestroyView(int seconds);
    /// Restarts the countdown at seconds; it steps once a second to "00 : 00".
    void StartTimerForActionText(int seconds);
    void ResetActionTextTimer();
    /// Shows or hides the title.
    void ActiveTitleText(bool active);

    /// Nothing for the price id "None". A tap hides it, sells and leaves the
    /// bar in the undo view, whose undo brings the item back.
    void SetSellButton(const RewardData& price, std::function<void()> onSell);
    void SetSellButton(const std::string& rewardId, int amount, std::function<void()> onSell);
    void SetDeleteButton(std::function<void()> onDelete);
    void SetUndoView();
    /// A tap collects, then hides the button.
    void SetCollectButton(const std::string& rewardId, std::function<void()> onCollect);
    void SetUnlockButton(std::function<void()> onUnlock);
    void SetGrayUnlockButton();
    void SetUnlockCostButton(const RewardData& price, std::function<void()> onClick);
    void HideUnlockCostButton();
    void SetAdButton(std::function<void()> onClick);
    void HideAdButton();
    /// The ad button keeps its look: nothing to play.
    void PlayAdButtonHighlightAnimation() {}
    /// Shown while ads go uncapped or one is left for bubbles.
    void SetBubbleAdButton(std::function<void()> onClick);
    void SetBubbleClaimButton(const RewardData& price, std::function<void()> onClick, bool canMultipleClick);
    void SetBubbleClaimButton(const std::string& currencyId, int amount, std::function<void()> onClick,
                              bool canMultipleClick);
    void SetSkipButton(const RewardData& price, std::function<void()> onClick, bool canMultipleClick);
    /// Replaces the number on the skip button.
    void SetSkipButtonText(const std::string& text);
    /// The skip button, for the tutorial helpers.
    MiniInfoViewButton* GetUnlockButton() const { return _skipButton.Get(); }

    /// Keeps the action the tutorial's free taps run (none clears it) and
    /// hides the skip and ad buttons.
    void SetTutorialFreeButton(std::function<void()> action);
    /// Keeps the tutorial's action only.
    void SetTutorialFreeUnlockButton(std::function<void()> action) {
        _tutorialFreeAction = std::move(action);
    }
    /// The tutorial's taps: its action, if any, with the click sound.
    void OnTutorialFreeUnlockClick();
    void OnTutorialSkipButton() { OnTutorialFreeUnlockClick(); }
    bool HasTutorialFreeAction() const { return static_cast<bool>(_tutorialFreeAction); }
    /// The tutorial's "Free" on the skip button: runs the kept action once.
    void PressTutorialFree();

    /// With an item selected, the info button instead of the question mark.
    void SetDiscoveryNotification();
    /// Opens the item chain popup on the selected item.
    void OnInfoButtonClick();

    // What the bar shows, for its callers and tests.
    BaseItem* SelectedItem() const { return _selectedItem.Get(); }
    const std::string& Heading() const { return heading_; }
    const std::string& Description() const { return description_; }
    int TimerSeconds() const { return timerSeconds_; }
    bool TimerShown() const;
    bool InfoShown() const;
    bool SellShown() const { return Shown(_sellButton); }
    bool DeleteShown() const { return Shown(_deleteButton); }
    bool UndoShown() const { return Shown(_undoButton); }
    bool CollectShown() const { return Shown(_collectButton); }
    bool UnlockShown() const { return Shown(_unlockWithoutCostButton) || UnlockGray(); }
    bool UnlockGray() const;
    /// The price button shown: skip, paid unlock or bubble claim (one at a time).
    MiniInfoViewButton* PriceButton() const;
    bool CostShown() const { return PriceButton() != nullptr; }
    /// The shown price as "{amount} {currency sprite}"; empty with none shown.
    std::string CostLabel() const;
    /// The ad button shown: an item's or a bubble's.
    MiniInfoViewButton* AdButtonShown() const;
    bool AdShown() const { return AdButtonShown() != nullptr; }

    // Taps, as the buttons' own clicks.
    void PressSell() { Press(_sellButton); }
    void PressDelete() { Press(_deleteButton); }
    void PressUndo() { Press(_undoButton); }
    void PressCollect() { Press(_collectButton); }
    void PressUnlock() { Press(_unlockWithoutCostButton); }
    void PressCost();
    void PressAd();

protected:
    void Awake() override;
    void OnEnable() override;  // listens to the discovery book's reward claims
    void OnDisable() override;

private:
    static bool Shown(const engine::Weak<MiniInfoViewButton>& button);
    static void Press(const engine::Weak<MiniInfoViewButton>& button);
    std::vector<MiniInfoViewButton*> Buttons() const;
    void ShowPrice(const engine::Weak<MiniInfoViewButton>& button, const std::string& currencyId, int amount,
                   std::function<void()> onClick, bool canMultipleClick);
    void ShowTimer(bool shown);
    void ShowTimerText();
    engine::Routine CountDown();
    void Show(const std::string& heading, const std::string& description);

    engine::Weak<BaseItem> _selectedItem;
    std::function<void()> _tutorialFreeAction;
    std::function<void()> _onUndoButtonClick;  // the board's undo of the last sale or deletion
    engine::RoutineHandle countDown_;
    std::string heading_, description_;
    int timerSeconds_ = 0;
    std::vector<engine::Subscription> presses_;  // each button's tap, and the info button's
};

}  // namespace game
