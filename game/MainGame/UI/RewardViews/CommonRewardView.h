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
#include "engine/ui/Text.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"

namespace game {

/// The popup that presents rewards a feature has already paid into the
/// wallet: one slot per reward, and a claim button that flies each reward
/// to its counter and closes the popup (the flights change no amount). It
/// opens through the popup queue and is not on the back stack, so the back
/// key leaves it alone. A view of the gameplay registry for the whole run;
/// slots made for a long list stay for later showings.
///
/// The slots on show always match the current list: a list replaced while
/// the popup shows is laid out again, and a claim pairs the shown slots with
/// the list in order, so it never reads past the list's end.
class CommonRewardView final : public BaseView, public IQueueElement {
public:
    static constexpr float kIdleStepSeconds = 0.2f;  // between one slot's idle bob and its sparkles

    engine::Weak<engine::Text> _titleText;            // may be none
    engine::Weak<engine::Animator> _rewardAnimation;  // may be none
    std::string _rewardInAnimation = "RewardIn";      // its clip length is the wait before a claim
    std::string _rewardIdleAnimation = "RewardIdle";  // set first at each opening
    engine::Weak<engine::Button> _tapToClaimButton;
    engine::Weak<engine::GameObject> _tapToContinueGO;         // the tap hint; may be none
    std::vector<engine::Weak<GiftboxReward>> _giftboxRewards;  // at least one; slot 0 is the template
    std::vector<RewardData> _rewardList;                       // the rewards on show

    /// Takes the list (appended to the one on show when resetRewards is
    /// false), queues the popup once and registers onAnimationComplete (may
    /// be empty) for the end of the next closing that follows this list.
    void SetView(const std::vector<RewardData>& rewardList, std::function<void()> onAnimationComplete,
                 bool resetRewards, const std::string& titleText);
    void OnOpenResponseReceived() override;
    /// Flies the rewards, one shown slot per frame, then closes.
    void OnClaimClicked();

    bool IsClaimable() const;
    bool IsCollecting() const { return collecting_; }
    int ShownSlotCount() const;

protected:
    void OnDestroy() override { claimClick_ = {}; }

private:
    void AddRewards(const std::vector<RewardData>& rewardList, bool resetRewards);
    void LayOutSlots();
    void SetClaimable(bool claimable);
    engine::Routine IdleRoutine();
    engine::Routine ClaimRoutine();
    engine::Routine CollectionRoutine(std::vector<RewardData> list);
    void OnAnimationComplete();

    bool showing_ = false;     // from the queue's turn until it has closed
    bool collecting_ = false;  // from the claim until it has closed
    bool claimable_ = false;   // the in-animation has ended
    engine::RoutineHandle idle_;
    engine::Subscription claimClick_;
};

}  // namespace game
