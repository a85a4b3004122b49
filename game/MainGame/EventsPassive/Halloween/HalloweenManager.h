#pragma once
#include "game/MainGame/Managers/Manager.h"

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
};

}  // namespace game
