#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The experience progress popup, opened from the top bar's XP counter: the
/// level, the points towards the next one, the rewards waiting there, and a
/// claim once the points are complete. A view of the gameplay registry,
/// opened through the popup queue and refilled on every opening.
class XpLevelProgressView final : public BaseView, public IStackElement, public IQueueElement {
public:
    struct RewardCell {
        engine::Weak<engine::Image> rewardImage;
        engine::Weak<engine::Text> rewardCountText;
    };

    std::vector<RewardCell> _rewardItems;  // set by the template
    engine::Weak<engine::Button> _collectButton;
    engine::Weak<engine::Text> _collectButtonText;
    engine::Weak<engine::Text> _levelNumber;
    engine::Weak<engine::Text> _xpProgressText;
    engine::Weak<UIPerfectFill> _xpProgressFill;
    engine::Weak<engine::ParticleSystem> _levelUpEffect;  // may be empty
    engine::Weak<engine::Canvas> _canvas;
    int currentXpLevel = 1;
    int currentXp = 0;
    int requiredXp = 0;

    /// Fills the popup, then opens it.
    void OnOpenResponseReceived() override;
    /// Fills the popup from the wallet and the level table.
    void Init();
    /// Asks for the level-up (which sends the level-complete event and
    /// queues the level-up popup behind this one), refills, refreshes the
    /// XP counter and closes.
    void OnCollectButtonClick();
    void OnCloseClicked() { HideView(); }

    static constexpr int kRewardCellCount = 4;
    /// The inactive popup over a dark backdrop that takes every tap: title,
    /// level, the progress bar (ProgressBar/Fill) and its text, the rewards
    /// of the level (Rewards/Reward0..), Claim and Close.
    static XpLevelProgressView& Template(engine::GameObject& canvas);

protected:
    void OnDestroy() override;

private:
    void BindButtons();

    engine::Subscription collectClick_;
};

}  // namespace game
