/*
 * Adds merge points to a pending total while the event runs and counts that kind of goal.
 */
#include "game/MainGame/EventsPassive/MergeManiaEventHandler.h"

namespace game {

void MergeManiaEventHandler::IncreaseRemainingProgress(engine::Vector3, EventGoalType eventGoalType,
                                                       int value) {
    if (!isRunning || eventGoalType != goalType) return;
    remainingProgress_ += value;
}

}  // namespace game
