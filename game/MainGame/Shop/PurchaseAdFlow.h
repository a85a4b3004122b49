#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Ad/PendingAdEffect.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The ad buttons' shared road to a rewarded ad: the buffering screen, the
/// connection check (the network popup when offline; its successful retry
/// answers the same check, which goes on from there), then the request.
class PurchaseAdFlow final {
public:
    static constexpr const char* kAdName = "ShopButtonMap";  // the request's location and ad name

    /// What onCompleted pays, kept from the ad's "earned" until its close so
    /// that a game ended in between still pays it (see RewardAdData).
    struct Kept {
        std::vector<RewardData> walletRewards;
        PendingAdEffect effect;
    };

    /// onAttempt runs when the check answers (may be empty); onCompleted after
    /// a watched ad, with the buffering screen hidden; onFailed (may be empty)
    /// after a failed one, likewise.
    static void Run(engine::Behaviour& source, RewardAdPlaceType place, std::function<void()> onAttempt,
                    std::function<void()> onCompleted, std::function<void()> onFailed, Kept kept = {});
};

}  // namespace game
