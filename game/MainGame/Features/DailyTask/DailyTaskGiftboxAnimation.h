#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/GiftBoxAnimation.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One set's gift box in the grand-reward popup: the shared gift-box reveal
/// (GiftBoxAnimation, on the same object) wearing that set's box picture.
/// One per set index under DailyTaskRewardView; lives with it.
class DailyTaskGiftboxAnimation final : public engine::Behaviour {
public:
    engine::Weak<GiftBoxAnimation> _giftBox;

    /// The box flies in from start and opens; onComplete runs once its rewards have left.
    void PlayGiftBoxInAnimation(std::vector<RewardData> rewards, engine::RectTransform& start,
                                std::function<void()> onComplete);
    void OnClaimClicked();

    /// The box of one set under root, inactive.
    static DailyTaskGiftboxAnimation& Template(engine::GameObject& root, int setIndex,
                                               const std::string& boxSprite);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyTaskGiftboxAnimation>(*this);
    }
};

}  // namespace game
