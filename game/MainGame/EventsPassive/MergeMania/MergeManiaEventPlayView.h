#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Merge Mania's information popup, opened from the home's bar: the token
/// and the current goal's points and fill, that goal's reward, the final
/// goal's reward and the countdown; its merge button takes the player to
/// the board. Shown at once over the top bar, on the back stack. A view of
/// GameplayUIManager for the whole run.
class MergeManiaEventPlayView final : public BaseView, public IStackElement {
public:
    engine::Weak<engine::Canvas> _canvas;  // may be empty
    engine::Weak<engine::Image> _goalImage;
    engine::Weak<engine::Text> _progressText;
    engine::Weak<engine::GameObject> _finalRewardGO;
    engine::Weak<engine::Image> _finalRewardImage;
    engine::Weak<engine::Text> _finalRewardText;
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> _rewardCountText;
    engine::Weak<UIPerfectFill> _progressFillbar;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    bool isPopupHideFromMergeButton = false;

    void ShowView() override;  // the top bar shown, then filled and shown
    void SetView();
    void OnMergeButtonClick();  // hides, then the board
    void OnCloseClick();

    /// Builds the popup, inactive, under canvas.
    static MergeManiaEventPlayView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MergeManiaEventPlayView>(*this);
    }
};

}  // namespace game
