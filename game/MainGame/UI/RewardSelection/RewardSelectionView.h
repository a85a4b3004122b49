#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/MainGame/UI/RewardSelection/RewardView.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The pick-one popup of a reward-selection item: the item's picture, one
/// slot per candidate, and a confirm button that stays hidden until a slot
/// is chosen. The back key leaves it open; only confirming closes it. A view
/// of the board's registry, built with the board's canvas; lives with it.
class RewardSelectionView final : public BaseView, public IStackElement {
public:
    static constexpr int kSlotCount = 4;  // the most candidates a definition may list

    engine::Weak<engine::Image> _mysteryBoxImage;
    std::vector<engine::Weak<RewardView>> _rewardViews;  // kSlotCount slots
    engine::Weak<engine::Button> _confirmButton;

    /// The popup under the canvas, closed, with its slots and confirm button.
    static RewardSelectionView& Build(engine::GameObject& canvas);

    /// Opens the popup for the item with these candidates; onSelected gets the confirmed id.
    void ShowView(const std::string& itemId, const std::vector<std::string>& rewardIds,
                  std::function<void(const std::string&)> onSelected);
    using BaseView::ShowView;
    void OnRewardSelect(RewardView& slot);
    void OnConfirmClick();
    /// Closes without a choice: the chest stays on the board for later.
    void OnCloseClick();
    void OnBackClick() override {}  // the back key leaves the choice open
    static constexpr const char* kTitle = "Pick one reward";

    RewardView* Selected() const { return _selectedRewardView.Get(); }
    bool ConfirmShown() const;

protected:
    void Awake() override;

private:
    void SetConfirm(bool value);

    engine::Weak<RewardView> _selectedRewardView;
    std::function<void(const std::string&)> _successAction;
    engine::Subscription confirmPress_;
};

}  // namespace game
