#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The Halloween live event. For now it only takes the calls; the event
/// comes with the live events. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class HalloweenManager final : public Manager<HalloweenManager> {
public:
    void Initialize();              // sets up the event's state for the run
    void OnLevelChange(int level);  // (re)starts the event at its unlock level
    void OnCoreGameplayEnter();     // shows its board mini view; a second call is harmless

    // What the orders ask of the event: its token paid per served order.
    std::optional<RewardData> orderServeReward;  // set with the event's data; none: no token
    bool eventRunning = false;                   // set by the event's run
    int unlockLevel = 0;                         // XP level from which orders pay the token
    /// True with the token reward when the player's level is high enough and the event runs.
    bool TryGetOrderServeReward(RewardData& reward) const;
    static inline engine::StaticEvent<> OnEventEnd;  // the cards hide the token
};

}  // namespace game
