#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/MiniInfoViewButton.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class BaseItem;

/// The board's info bar: the selected item's name, level and description,
/// with its sell or delete button and, right after a sale or deletion, the
/// undo button. A view of the board's registry (CoreUIManager); its labels
/// and buttons are set by the board builder and it lives with the board.
/// It keeps the shown item as a weak handle.
class MiniInfoView final : public BaseView {
public:
    static constexpr const char* kDefaultText = "Tap on an object to view it's info.";
    static constexpr const char* kUndoText =
        "Tap on the undo button to bring back the deleted object on the grid.";
    static constexpr const char* kRechargeText = "Wait While Source is Recharging...";

    static constexpr int kLongHeading = 19;             // characters from which the heading's width is fixed
    static constexpr float kLongHeadingWidth = 475.0f;  // canvas units

    engine::Weak<engine::Text> headingText;
    engine::Weak<engine::LayoutElement> _headingLayoutElement;  // may be empty
    engine::Weak<engine::Text> descriptionText;
    engine::Weak<engine::Button> sellButton;
    engine::Weak<engine::Text> sellButtonText;
    engine::Weak<engine::Button> deleteButton;
    engine::Weak<engine::Button> undoButton;
    engine::Weak<engine::Button> collectButton;  // a collectable's use; may be empty
    engine::Weak<engine::Text> collectButtonText;
    engine::Weak<engine::Button> _infoButton;         // opens the item chain popup; may be empty
    engine::Weak<engine::GameObject> questionMarkGo;  // stands in its place while nothing is selected

    /// Shows the item's heading "{name} (Lvl {level})" and description; drops
    /// any pending undo first (an undo is offered only while the bar still
    /// shows the removed item's undo view).
    void SetInfoView(BaseItem* item);
    void SetDefaultView();
    /// Every button and the countdown off, the title and picture shown.
    void ResetView();
    /// Shows or hides the title.
    void ActiveTitleText(bool active);
    /// The countdown of an item that goes by itself, from seconds.
    void SetAutoDestroyView(int seconds);
    void SetDescription(const std::string& text);
    void SetSellButton(const RewardData& price, std::function<void()> onSell);
    void SetSellButton(const std::string& rewardId, int amount, std::function<void()> onSell);
    void SetDeleteButton(std::function<void()> onDelete);
    void SetUndoView();
    /// The collect button, labelled with the wallet id it pays into; one press.
    void SetCollectButton(const std::string& rewardId, std::function<void()> onCollect);

    /// With an item selected, the info button instead of the question mark.
    void SetDiscoveryNotification();
    /// Opens the item chain popup on the selected item.
    void OnInfoButtonClick();
    bool InfoShown() const;

    // What a press of each button does; the buttons call these.
    void PressSell();
    void PressDelete();
    void PressUndo();
    void PressCollect();

    // ---- the buttons of timed items and bubbles ----
    engine::Weak<engine::Button> unlockButton;  // the free unlock; grey while it cannot be pressed
    engine::Weak<engine::Button> costButton;    // pay to skip, to unlock or to burst
    engine::Weak<engine::Text> costButtonText;
    engine::Weak<engine::Button> adButton;  // watch an ad to shorten or burst
    engine::Weak<engine::Text> timerText;   // the running countdown, "mm : ss"

    /// The item's base data, the countdown from seconds and the recharging text.
    void SetRechargeView(BaseItem* item, int seconds);
    /// Restarts the countdown text at seconds; it steps once a second to "00 : 00".
    void StartTimerForActionText(int seconds);
    void SetSkipButton(const RewardData& price, std::function<void()> onClick, bool canMultipleClick);
    /// Replaces the number on the price button.
    void SetSkipButtonText(const std::string& text);
    void SetAdButton(std::function<void()> onClick);
    void HideAdButton();
    void PlayAdButtonHighlightAnimation() {}
    void SetUnlockButton(std::function<void()> onUnlock);
    void SetGrayUnlockButton();
    void SetUnlockCostButton(const RewardData& price, std::function<void()> onClick);
    void HideUnlockCostButton();
    void SetBubbleClaimButton(const std::string& currencyId, int amount, std::function<void()> onClick,
                              bool canMultipleClick);
    /// Shown unless the ad caps leave no ad for bubbles.
    void SetBubbleAdButton(std::function<void()> onClick);
    /// Keeps the action the tutorial's free button runs (none clears it) and
    /// hides the price and ad buttons.
    void SetTutorialFreeButton(std::function<void()> action);
    /// Keeps the tutorial's action only.
    void SetTutorialFreeUnlockButton(std::function<void()> action) { tutorialFree_ = std::move(action); }
    /// The tutorial's taps: its action, if any, with the click sound.
    void OnTutorialFreeUnlockClick();
    void OnTutorialSkipButton() { OnTutorialFreeUnlockClick(); }
    /// The price button (skip, paid unlock, bubble claim), for the tutorial helpers.
    MiniInfoViewButton* GetUnlockButton() const;
    void PressUnlock();
    void PressCost();
    void PressAd();
    /// The tutorial's free button: runs the kept action once.
    void PressTutorialFree();

    bool UnlockShown() const { return unlockShown_; }
    bool UnlockGray() const { return unlockGray_; }
    bool CostShown() const;
    const std::string& CostLabel() const { return costLabel_; }
    bool AdShown() const;
    bool HasTutorialFreeAction() const { return static_cast<bool>(tutorialFree_); }
    int TimerSeconds() const { return timerSeconds_; }
    bool TimerShown() const { return timerShown_; }

    BaseItem* SelectedItem() const { return selectedItem_.Get(); }
    const std::string& Heading() const { return heading_; }
    const std::string& Description() const { return description_; }
    bool SellShown() const { return sellShown_; }
    bool DeleteShown() const { return deleteShown_; }
    bool UndoShown() const { return undoShown_; }
    bool CollectShown() const { return collectShown_; }

protected:
    void Awake() override;
    void OnEnable() override;  // listens to the discovery book's reward claims
    void OnDisable() override;

private:
    void ClearButtons();
    void ShowCost(const std::string& currencyId, int amount, std::function<void()> onClick, bool repeat);
    void ShowTimerText(bool shown);
    engine::Routine CountDown();
    void Show(const std::string& heading, const std::string& description);

    engine::Weak<BaseItem> selectedItem_;
    std::function<void()> onSell_, onDelete_, onUndo_, onCollect_;
    std::string heading_, description_;
    bool sellShown_ = false, deleteShown_ = false, undoShown_ = false, collectShown_ = false;
    engine::Subscription sellPress_, deletePress_, undoPress_, collectPress_;
    engine::Weak<MiniInfoViewButton> cost_, ad_;  // on costButton and adButton, found as the bar wakes
    std::function<void()> onUnlock_, tutorialFree_;
    bool unlockShown_ = false, unlockGray_ = false, timerShown_ = false;
    std::string costLabel_;
    int timerSeconds_ = 0;
    engine::RoutineHandle countDown_;
    engine::Subscription unlockPress_, costPress_, adPress_, infoPress_;
};

}  // namespace game
