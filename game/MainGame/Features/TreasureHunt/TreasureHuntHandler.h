#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The treasure hunt. For now it only keeps the level it was given; the hunt
/// comes with the daily features. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class TreasureHuntHandler final : public Manager<TreasureHuntHandler> {
public:
    void Init(int level);  // stores the level; the hunt loads and starts on its first run
};

}  // namespace game
