#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/XPRewardSlot.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The level-up popup of the gameplay registry: the level reached and the
/// rewards of the level just completed; closing it flies the rewards to
/// their counters (already paid: the flights only show them). It opens
/// through the popup queue, so it may wait behind other popups. Lives as
/// long as the registry's objects and is refilled on every opening.
class XpLevelCompleteView final : public BaseView, public IStackElement, public IQueueElement {
public:
    std::vector<engine::Weak<XPRewardSlot>> xpRewardSlots;  // set by the template
    engine::Weak<engine::Text> levelText;
    engine::Weak<engine::Animator> animator;  // may be empty
    engine::Weak<engine::Button> _collectButton;
    std::vector<RewardData> _rewards;

    /// Keeps the rewards and the level being reached (the wallet's level
    /// plus one, read now: the level-up raises it right after this call),
    /// registers onHidden (may be empty) and then the reward flights as
    /// one-shot hide callbacks, and queues the popup.
    void SetView(std::vector<RewardData> rewards, std::function<void()> onHidden);
    /// Fills the slots and the level text, then opens.
    void OnOpenResponseReceived() override;
    /// Closes once, then refreshes the top bar's XP counter.
    void OnCollectButtonClick();

    const std::vector<RewardData>& Rewards() const { return _rewards; }
    int LevelReached() const { return levelReached_; }

    static constexpr int kSlotCount = 4;
    /// The inactive popup over a dark backdrop that takes every tap: title,
    /// the level, kSlotCount reward slots (Slots/Slot0..) and Collect.
    static XpLevelCompleteView& Template(engine::GameObject& canvas);

protected:
    void OnDestroy() override { collectClick_ = {}; }

private:
    void FillSlots();
    void PlayRewardFlights();  // visual only: the wallet was paid before the popup opened

    int levelReached_ = 1;
    bool hasRewards_ = false;  // SetView was given a list (an empty one counts)
    engine::Subscription collectClick_;
};

}  // namespace game
