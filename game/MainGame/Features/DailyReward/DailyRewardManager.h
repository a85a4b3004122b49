#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The daily reward calendar. For now it only takes the call; the calendar
/// comes with the daily features. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class DailyRewardManager final : public Manager<DailyRewardManager> {
public:
    void Initialize();  // loads the record and shows the home button when enabled
};

}  // namespace game
