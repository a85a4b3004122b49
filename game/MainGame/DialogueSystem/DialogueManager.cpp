#include "game/MainGame/DialogueSystem/DialogueManager.h"

#include "engine/core/Log.h"

namespace game {

void DialogueManager::PlayInitialDialogue() {
    // The top bar and the home panel step aside for it once a tree can be shown.
    StartDialogue(initialDialogue, {});
}

void DialogueManager::StartDialogue(const ComponentId& treeId, std::function<void()> onComplete) {
    engine::Log::Info("Dialogue " + treeId.stringId + ": no dialogue view to show it");
    if (onComplete) onComplete();
}

}  // namespace game
