#pragma once
#include "engine/math/Vector.h"
#include "game/MainGame/EventsPassive/EventGoalType.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The merge-race live event as the board sees it: merges add progress
/// while the event runs. This least form keeps the progress waiting to be
/// shown in memory only; the live-events subsystem adds the schedule, the
/// toast, the saved record and the token flight. A manager of the game scene.
class MergeManiaEventHandler final : public Manager<MergeManiaEventHandler> {
public:
    EventGoalType goalType = EventGoalType::MergeItem;  // what the running event counts
    bool isRunning = false;                             // set by the event's schedule (and tests)

    /// Adds value to the progress waiting to be shown when the running
    /// event counts this goal; otherwise nothing.
    void IncreaseRemainingProgress(engine::Vector3 toastPosition, EventGoalType eventGoalType, int value);
    int RemainingProgress() const { return remainingProgress_; }

private:
    int remainingProgress_ = 0;
};

}  // namespace game
