#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/FX/LevelCompleteRewardCollectAnimation.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/BaseLevelCompleteView.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The order-level complete screen: lists the finished level's rewards and,
/// on the claim, sends them into the board's gift box before it closes. The
/// back key does nothing on it. Opened by the order-level flow, which hands
/// it the level's rewards first; lives with the board's views.
class LevelCompleteView final : public BaseLevelCompleteView, public IStackElement {
public:
    static constexpr float kPollSeconds = 0.1f;  // how often closing looks at the flights, game time

    engine::Weak<engine::Animator> anim;  // may be empty
    std::string outAnimation;
    std::vector<engine::Weak<RewardItemView>> _rewardItems;  // set by the template
    engine::Weak<engine::Canvas> _canvas;
    engine::Weak<engine::Button> _claimButton;
    engine::Weak<LevelCompleteRewardCollectAnimation> _levelCompleteRewardCollectAnimation;
    std::vector<RewardData> levelRewards;  // the finished level's rewards; set by the opener

    /// Plays the level-complete sound, opens and shows the rewards.
    void ShowView() override;
    /// Sends the rewards to the gift box and closes.
    void OnClaimReward() override;
    void ClaimReward() { HideView(); }
    /// Plays the out state, waits for the flights, hides the cells and closes.
    void HideView(std::function<void()> onHidden = {}) override;
    /// Checks the connection; offline opens the network popup.
    void DoubleRewardButtonClick();
    void OnBackClick() override {}

protected:
    void OnDestroy() override { claimClick_ = {}; }

private:
    engine::Routine CloseAfterFlights(std::function<void()> onHidden);
    void FinishHiding(std::function<void()> onHidden);

    engine::Subscription claimClick_;
    bool closing_ = false;
};

}  // namespace game
