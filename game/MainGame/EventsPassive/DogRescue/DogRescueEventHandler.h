#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The dog-rescue live event. For now it only takes the calls; the event
/// comes with the live events. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class DogRescueEventHandler final : public Manager<DogRescueEventHandler> {
public:
    void Init(int level);           // loads the saved progress and starts, announces or ends the event
    void OnLevelChange(int level);  // (re)starts the event at its unlock level
    void OnCoreGamePlayStart();     // does nothing, as the event needs nothing on the board
};

}  // namespace game
