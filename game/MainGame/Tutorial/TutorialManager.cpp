#include "game/MainGame/Tutorial/TutorialManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void TutorialManager::ActivateTutorial(TutorialType type) {
    if (!isTutorialOn) return;
    for (const auto& [kind, state] : states_) {
        if (state == TutorialState::Running) return;  // one tutorial at a time
    }
    states_[type] = TutorialState::Running;
    engine::Log::Info("TutorialManager.ActivateTutorial(" + std::to_string(static_cast<int>(type)) + ")");
}

bool TutorialManager::IsTutorialRunning(TutorialType type) const {
    return isTutorialOn && GetTutorialState(type) == TutorialState::Running;
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    return !isTutorialOn || GetTutorialState(type) == TutorialState::Completed;
}

void TutorialManager::SetTutorialState(TutorialType type, TutorialState state) {
    states_[type] = state;
}

TutorialState TutorialManager::GetTutorialState(TutorialType type) const {
    auto found = states_.find(type);
    return found == states_.end() ? TutorialState::NotStarted : found->second;
}

}  // namespace game
