#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// A row of collected Hot Plate rewards in a sideways scroll view: one
/// reward item view per reward, made from the template as the row grows,
/// new ones popping in, updated ones punched. The plate view's row fills as
/// rewards land; the game-over, claim and give-up views show the whole list.
/// On the row's object, for as long as its view.
class RewardsHolder final : public engine::Behaviour {
public:
    engine::Weak<engine::ScrollRect> _sr;
    engine::Weak<RewardItemView> rewardItemTemplate;               // an inactive entry to copy
    std::vector<engine::Weak<RewardItemView>> rewardItemViewList;  // the entries, in row order
    int rewardItemsCount = 0;                                      // entries in use
    engine::Weak<engine::RectTransform> rewardHolderTrasform;      // parent of the entries

    void Reset();
    void SetAllReward(const std::vector<RewardData>& rewards);
    void AddNewReward(int index, const RewardData& reward);  // index 0: the front; -1: the end
    void AddRewardQuantityToExistingReward(int index, const RewardData& reward);
    float GetNewRewardNormalizedPos(int index) const;  // -1: no entries at all
    engine::Vector3 GetNewRewardEndPos(int index) const;
    engine::Transform* GetExstingRewardPos(int index) const;
    /// The shown entries' rewards in row order, for checks and tests.
    std::vector<RewardData> ShownRewards() const;

    /// Builds an empty row of this size under parent, at position, with two entries made.
    static RewardsHolder& Template(engine::GameObject& parent, engine::Vector2 position,
                                   engine::Vector2 size);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardsHolder>(*this);
    }

private:
    RewardItemView& MakeEntry();
    void Relayout();
    std::vector<RewardData> shown_;  // the rewards of entries in use, in row order
};

}  // namespace game
