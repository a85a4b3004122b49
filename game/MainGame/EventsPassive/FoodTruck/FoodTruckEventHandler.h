#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The food-truck race. For now it only takes the calls; the race comes
/// with the live events. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class FoodTruckEventHandler final : public Manager<FoodTruckEventHandler> {
public:
    void Init();                    // loads the saved progress and starts, announces or ends the race
    void OnLevelChange(int level);  // (re)starts the race at its unlock level
    void OnCoreGamePlayStart();     // shows its board button; a second call is harmless
};

}  // namespace game
