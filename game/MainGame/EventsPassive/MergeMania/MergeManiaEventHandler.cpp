#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void MergeManiaEventHandler::Init(int level) {
    engine::Log::Info("MergeManiaEventHandler.Init(" + std::to_string(level) + ")");
}

void MergeManiaEventHandler::OnLevelChange(int level) {
    engine::Log::Info("MergeManiaEventHandler.OnLevelChange(" + std::to_string(level) + ")");
}

void MergeManiaEventHandler::WaitAndAddProgress(int playTokenCollectAnimation) {
    engine::Log::Info("MergeManiaEventHandler.WaitAndAddProgress(" +
                      std::to_string(playTokenCollectAnimation) + ")");
}

}  // namespace game

namespace game {

void MergeManiaEventHandler::IncreaseRemainingProgress(engine::Vector3, EventGoalType eventGoalType,
                                                       int value) {
    if (!isRunning || eventGoalType != goalType) return;
    remainingProgress_ += value;
}

}  // namespace game
