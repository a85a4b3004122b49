#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// Starts the reward flights from a point on screen to the counter of each
/// reward. For now a flight lands at once: the counter of a wallet id is
/// told the wallet's current amount, then onComplete runs; the flying icons
/// come with the reward flights. Flights never change the wallet: callers
/// credit it first. One for the whole run; reach it through Instance().
class FxItemFactory final : public Manager<FxItemFactory> {
public:
    void PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 worldStart,
                                    std::function<void()> onComplete = {});
};

}  // namespace game
