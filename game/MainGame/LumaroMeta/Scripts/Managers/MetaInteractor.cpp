/*
 * Answers the player leaving the board by starting a new download check and then showing the story
 * again at once, without waiting for the check to end.
 */
#include "game/MainGame/LumaroMeta/Scripts/Managers/MetaInteractor.h"

#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"

namespace game {

void MetaInteractor::OnCoreGameplayExit() {
    LumaroManager* manager = LumaroManager::Instance();
    if (manager == nullptr) return;
    if (game::ScenarioCatalogHandler* catalog = manager->ScenarioCatalogHandler())
        catalog->RefreshScenariosDownloadState();
    manager->OnGameplayEnd();
}

}  // namespace game
