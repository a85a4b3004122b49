#pragma once
#include <vector>

#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The rewards of one task segment.
struct SegmentRewardData {
    int segmentIndex = 0;
    std::vector<RewardData> rewardDatas;
};

}  // namespace game
