#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"

namespace game {

/// The finish of a Food Truck race on the podium: the place won and its
/// rewards. The tap to claim pays them (the handler's claim action, which
/// also ends the race), then flies them to their counters and hides. The
/// opening pays nothing, so a game closed before the tap shows the same
/// finish again at the next opening of the race. Queued by the handler's
/// end check. A view of GameplayUIManager for the whole run.
class FoodTruckRankView final : public BaseView, public IQueueElement {
public:
    static constexpr float kFadeSeconds = 0.5f;

    std::vector<engine::Weak<engine::GameObject>> _rankList;  // badge of rank r at r - 1
    std::vector<engine::Weak<RewardItemView>> _rewardViews;
    engine::Weak<engine::GridLayoutGroup> _gridLayout;
    engine::Weak<engine::Animator> animator;  // may be empty; "InAnimation", "OutAnimation"
    std::vector<RewardData> rewardDatas;      // set by the handler
    int rank = 1;                             // set by the handler

    void SetView(int place, const std::vector<RewardData>& rewards);
    void RegisterTapToClaimAction(std::function<void()> action) { _tapToClaimAction = std::move(action); }
    void OnOpenResponseReceived() override;
    void OnTapToClaim();
    void HideView(std::function<void()> onHidden = {}) override;
    bool IsAnimationRunning() const { return _isAnimationRunning; }

    /// Builds the view, inactive, under canvas.
    static FoodTruckRankView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckRankView>(*this);
    }

private:
    engine::Routine ClaimAnimation();

    std::vector<RewardData> _rewardDatas;     // the rewards on show
    std::function<void()> _tapToClaimAction;  // set by the handler; run once, at the tap
    bool _isAnimationRunning = false;
};

}  // namespace game
