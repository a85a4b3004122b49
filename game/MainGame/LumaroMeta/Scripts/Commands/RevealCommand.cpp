#include "game/MainGame/LumaroMeta/Scripts/Commands/RevealCommand.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"

namespace game {

void RevealCommand::ExecuteCommand(Callback onComplete) {
    LumaroManager* manager = LumaroManager::Instance();
    game::RevealHandler* reveal = manager == nullptr ? nullptr : manager->RevealHandler();
    if (reveal == nullptr) {
        // Without a stage the task still has to end, or its sequence would hold the back key.
        engine::Log::Error("Reveal of task " + std::to_string(taskIndex) + ": no reveal handler");
        if (onComplete) onComplete();
        return;
    }
    reveal->BeginRevealSequence(characterSO, roomSO, std::move(onComplete));
}

void RevealCommand::UpdateSaveState() {
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    SaveStory();
}

}  // namespace game
