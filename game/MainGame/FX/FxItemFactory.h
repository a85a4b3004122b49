#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// Reward flights to their counters. Until the flights exist each one ends
/// at once: onComplete runs inside the call. It never changes the wallet:
/// callers credit it first. A manager of the game.
class FxItemFactory final : public Manager<FxItemFactory> {
public:
    void PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 start,
                                    std::function<void()> onComplete);
};

}  // namespace game
