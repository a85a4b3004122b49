#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The daily tasks. For now it only takes the calls; the tasks and their
/// mini view come with the daily features. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class DailyTaskManager final : public Manager<DailyTaskManager> {
public:
    void Initialize();              // prepares today's tasks
    void OnLevelChange(int level);  // at the unlock level: initialises and announces the tasks
    void OnCoreGamePlayStart();     // shows the mini view on the board while tasks run
};

}  // namespace game
