#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Features/DailyTask/DailyTaskGiftboxAnimation.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The grand reward of a finished day: the set's gift box flies in, opens
/// and shows the rewards (already in the wallet), and its claim sends them
/// to their counters and closes the popup. Waits in the popup queue; the
/// back key does nothing on it. A view of the gameplay registry.
///
/// Objects of its template (stable paths for scripts), under DailyTaskRewardView:
///   Start                      where the boxes fly in from
///   GiftBox<i>                 set i's box; GiftBox<i>/Claim its claim button
class DailyTaskRewardView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<engine::RectTransform> startTransform;
    std::vector<engine::Weak<DailyTaskGiftboxAnimation>> _boxAnimation;  // one per set index

    /// Keeps the rewards and the set, queues the popup and registers onHidden (may be empty).
    void SetView(std::vector<RewardData> rewards, int setIndex, std::function<void()> onHidden);
    void OnOpenResponseReceived() override;
    void OnBackButtonClick() { HideView(); }
    void OnBackClick() override {}
    int SetIndex() const { return _setIndex; }

    /// The popup with one gift box per sprite (a set's box), inactive, under canvas.
    static DailyTaskRewardView& Template(engine::GameObject& canvas,
                                         const std::vector<std::string>& boxSprites);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyTaskRewardView>(*this);
    }

private:
    std::vector<RewardData> _rewardList;
    int _setIndex = 0;
};

}  // namespace game
