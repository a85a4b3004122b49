#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class BaseItem;

/// The board's info bar: the selected item's name, level and description,
/// with its sell, delete or collect button, a resting source's countdown
/// with its skip and ad buttons and, right after a sale or deletion, the
/// undo button. A view of the board's registry (CoreUIManager); its labels
/// and buttons are set by the board builder and it lives with the board.
/// It keeps the shown item as a weak handle.
class MiniInfoView final : public BaseView {
public:
    static constexpr const char* kDefaultText = "Tap on an object to view it's info.";
    static constexpr const char* kUndoText =
        "Tap on the undo button to bring back the deleted object on the grid.";
    static constexpr const char* kRechargeText = "Wait While Source is Recharging...";

    engine::Weak<engine::Text> headingText;
    engine::Weak<engine::Text> descriptionText;
    engine::Weak<engine::Button> sellButton;
    engine::Weak<engine::Text> sellButtonText;
    engine::Weak<engine::Button> deleteButton;
    engine::Weak<engine::Button> undoButton;
    engine::Weak<engine::Button> collectButton;  // a collectable's use; may be empty
    engine::Weak<engine::Text> collectButtonText;
    engine::Weak<engine::Button> skipButton;  // a resting source's paid skip; may be empty
    engine::Weak<engine::Text> skipButtonText;
    engine::Weak<engine::Button> adButton;  // a resting source's ad cut; may be empty

    /// Shows the item's heading "{name} (Lvl {level})" and description; drops
    /// any pending undo first (an undo is offered only while the bar still
    /// shows the removed item's undo view).
    void SetInfoView(BaseItem* item);
    void SetDefaultView();
    void SetDescription(const std::string& text);
    void SetSellButton(const RewardData& price, std::function<void()> onSell);
    void SetSellButton(const std::string& rewardId, int amount, std::function<void()> onSell);
    void SetDeleteButton(std::function<void()> onDelete);
    void SetUndoView();
    /// The collect button, labelled with the wallet id it pays into.
    void SetCollectButton(const std::string& rewardId, std::function<void()> onCollect);
    /// A resting source: the countdown and the recharge text.
    void SetRechargeView(int secondsLeft);
    /// The skip button with its price; one press.
    void SetSkipButton(const RewardData& price, std::function<void()> onSkip);
    /// Rewrites the skip button's price without changing what it does.
    void SetSkipPrice(const RewardData& price);
    /// The ad button; one press.
    void SetAdButton(std::function<void()> onAd);

    // What a press of each button does; the buttons call these.
    void PressSell();
    void PressDelete();
    void PressUndo();
    void PressCollect();
    void PressSkip();
    void PressAd();

    BaseItem* SelectedItem() const { return selectedItem_.Get(); }
    const std::string& Heading() const { return heading_; }
    const std::string& Description() const { return description_; }
    bool SellShown() const { return sellShown_; }
    bool DeleteShown() const { return deleteShown_; }
    bool UndoShown() const { return undoShown_; }
    bool CollectShown() const { return collectShown_; }
    bool SkipShown() const { return skipShown_; }
    bool AdShown() const { return adShown_; }
    const std::string& SkipLabel() const { return skipLabel_; }

protected:
    void Awake() override;

private:
    void ClearButtons();
    void Show(const std::string& heading, const std::string& description);

    engine::Weak<BaseItem> selectedItem_;
    std::function<void()> onSell_, onDelete_, onUndo_, onCollect_, onSkip_, onAd_;
    std::string heading_, description_, skipLabel_;
    bool sellShown_ = false, deleteShown_ = false, undoShown_ = false;
    bool collectShown_ = false, skipShown_ = false, adShown_ = false;
    engine::Subscription sellPress_, deletePress_, undoPress_, collectPress_, skipPress_, adPress_;
};

}  // namespace game
