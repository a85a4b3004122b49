#include "game/MainGame/DialogueSystem/DialogueManager.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void DialogueManager::PlayInitialDialogue() {
    // The top bar and the home panel step aside for it once the view plays trees.
    StartDialogue(initialDialogue, {});
}

void DialogueManager::CheckForSegmentCompleteDialogue(int /*segmentIndex*/,
                                                      std::function<void()> onComplete) {
    // No segment has a tree bound until the scenario's dialogues are loaded.
    if (onComplete) onComplete();
}

void DialogueManager::StartDialogue(const ComponentId& treeId, std::function<void()> onComplete) {
    if (DialogueView* view = GameplayUIManager::GetView<DialogueView>()) {
        view->SetView(treeId.stringId, std::move(onComplete));
        return;
    }
    engine::Log::Warning("Dialogue " + treeId.stringId + ": no dialogue view");
    if (onComplete) onComplete();
}

}  // namespace game
