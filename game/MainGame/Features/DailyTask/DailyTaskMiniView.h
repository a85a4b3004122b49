#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

class DailyTaskSet;

/// The daily tasks' widget in the board's side strip: the day's progress
/// ("1/3") and gift, the countdown to the next set; once every task is done
/// its claim pays the grand reward, then it waits for the next set ("Next
/// in"). A tap opens the task popup. It follows the manager's current set,
/// rebinding when the day rolls while it shows. Made with the board
/// (GameplayLayoutHandler::dailyTaskMiniView); dies with it.
///
/// Objects of its template (stable paths for scripts), under DailyTaskMiniView:
///   Button                     the tap that opens the popup; Gift, the set's picture
///   Button/Running/ProgressBar the bar and its "done/all" label
///   Button/Completed/Claim     the grand reward's claim
///   Button/NextIn              "Next in", over the countdown
///   Button/Timer               the countdown to local midnight
///   Button/Badge               unclaimed tasks, hidden at 0
class DailyTaskMiniView final : public engine::Behaviour {
public:
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    engine::Weak<ProgressBarView> _progressBarView;
    engine::Weak<engine::Text> _unClaimTaskCountText;
    engine::Weak<engine::GameObject> _unClaimTaskCountGO;
    engine::Weak<engine::GameObject> _timerGO;
    engine::Weak<engine::GameObject> runningState;
    engine::Weak<engine::GameObject> completedState;
    engine::Weak<engine::GameObject> nextInState;
    engine::Weak<engine::Image> giftImage;
    engine::Weak<engine::Animator> wobbleAnimator;
    std::string wobbleAnimationString = "Wobble";
    engine::Weak<CoreLayoutElement> layoutElement;  // grows it in and out of the strip

    void ShowView();
    void Deactivate();
    void Activate();
    /// Registers on the manager's current set (once), then count, countdown and look.
    void SetView();
    void WobbleGiftBox();
    engine::Vector3 WobbleTarget() const;  // where a finished task's trail lands
    void OnClick();                        // opens the task popup
    void OnClaimClick();                   // pays the grand reward, then the next-in look
    void OnTimerOver();                    // the next-in look, then the manager's day roll

    enum class Look { Running, Completed, NextIn };
    Look CurrentLook() const { return look_; }

    /// Builds the widget, hidden, in the board's side strip.
    static DailyTaskMiniView& Template(engine::RectTransform& sideStrip);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    void SetTaskProgress();
    void SetUnClaimTaskCount();
    void ApplyLook(Look look);
    void RefreshLook();

    std::weak_ptr<DailyTaskSet> _dailyTaskSet;
    bool hasUpdateRegistered = false;
    std::vector<engine::Subscription> subscriptions_;  // on the set and the manager
    Look look_ = Look::Running;
};

}  // namespace game
