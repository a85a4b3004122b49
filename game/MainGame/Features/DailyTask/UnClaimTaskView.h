#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Features/DailyTask/BaseTaskView.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"

namespace game {

/// A finished task's look whose reward waits for a tap: a full bar and the claim button.
class UnClaimTaskView final : public BaseTaskView {
public:
    engine::Weak<ProgressBarView> _progressBarView;
    engine::Weak<engine::Button> _claimButton;

    engine::Button* ClaimButton() const { return _claimButton.Get(); }
    void SetView() override;  // the bar full
};

}  // namespace game
