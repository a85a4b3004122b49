#pragma once
#include <vector>

#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The live events' extra rewards for a served order: the Dog Rescue reward
/// while that event runs and the board is open, the Halloween token while
/// that event pays one. Asked afresh at each card set-up and each serve, so
/// an event that ends in between pays and shows nothing.
class OrderEventRewards final {
public:
    static std::vector<RewardData> ForServe();
    /// Pays them into the wallet without counter update (the flights update
    /// the counters). A reward id the wallet does not keep comes from
    /// downloaded event data: it is logged and skipped.
    static void Pay(const std::vector<RewardData>& rewards);
};

}  // namespace game
