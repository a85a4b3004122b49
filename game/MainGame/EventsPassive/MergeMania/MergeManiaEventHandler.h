#pragma once
#include "engine/math/Vector.h"
#include "game/MainGame/EventsPassive/EventGoalType.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The merge-race live event. For now it takes the game's calls and, while
/// the event runs, keeps the progress the board's merges add, in memory only;
/// the live events add the schedule, the toast, the saved record and the
/// token flight. One manager in the start-up scene for the run. Each of the
/// game's calls writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class MergeManiaEventHandler final : public Manager<MergeManiaEventHandler> {
public:
    EventGoalType goalType = EventGoalType::MergeItem;  // what the running event counts
    bool isRunning = false;                             // set by the event's schedule (and tests)

    void Init(int level);           // loads the saved progress and starts, announces or ends the event
    void OnLevelChange(int level);  // (re)starts the event at its unlock level
    void WaitAndAddProgress(int playTokenCollectAnimation);  // adds the progress collected on the board

    /// Adds value to the progress waiting to be shown when the running
    /// event counts this goal; otherwise nothing.
    void IncreaseRemainingProgress(engine::Vector3 toastPosition, EventGoalType eventGoalType, int value);
    int RemainingProgress() const { return remainingProgress_; }

private:
    int remainingProgress_ = 0;
};

}  // namespace game
