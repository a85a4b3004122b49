#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// Reward flights to their counters. Until the flights exist each one lands
/// at once: the counter of a wallet id is told the wallet's current amount,
/// then onComplete (may be empty) runs inside the call. It never changes the
/// wallet: callers credit it first. A manager of the game.
class FxItemFactory final : public Manager<FxItemFactory> {
public:
    void PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 start,
                                    std::function<void()> onComplete);
};

}  // namespace game
