#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/BalloonRise/MileStoneData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// One milestone row of the Balloon Rise popup: its number, its rewards and
/// the fill from the milestone below up to this one; claimed rows turn to
/// their complete look. The popup fills it; it saves nothing. Lives under
/// the popup's milestone column.
class MileStoneView final : public engine::Behaviour {
public:
    MileStoneData mileStoneData;          // the milestone shown
    engine::Weak<engine::Image> fillBar;  // a vertical fill from the row below
    engine::Weak<engine::Text> _mileStoneLevel;
    std::vector<engine::Weak<RewardItemView>> _rewardViewList;
    engine::Weak<engine::Image> mileStoneIdBg;
    engine::SpritePtr incompleteSprite, completeSprite;  // set by the template
    engine::Color incompleteColour{0.80f, 0.74f, 0.68f, 1.0f};
    engine::Color completeColour{0.98f, 0.78f, 0.30f, 1.0f};
    engine::Weak<engine::GameObject> rewardsFx;
    engine::Weak<engine::GameObject> rewardsIdleFx;  // may be empty
    engine::Weak<engine::GameObject> stateFx;

    void SetMileStoneView(const MileStoneData& milestone);
    void SetClaimState(bool claimed);
    void SetClaimFx();
    void SetFill(float amount);
    float Fill() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MileStoneView>(*this);
    }

protected:
    void OnDisable() override;

private:
    void SetBackground(bool complete);
    engine::Routine ShrinkRewards();
};

}  // namespace game
