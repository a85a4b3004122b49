#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The gem bank. For now it only takes the calls; the bank, its button and
/// popup come with the daily features. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class BonusBankHandler final : public Manager<BonusBankHandler> {
public:
    void Initialize();              // loads the bank and shows its button once unlocked
    void OnLevelChange(int level);  // at the unlock level: initialises and announces the bank
};

}  // namespace game
