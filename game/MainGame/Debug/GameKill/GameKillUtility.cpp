#include "game/MainGame/Debug/GameKill/GameKillUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/MainDataManager.h"

namespace game {

void GameKillUtility::KillGame() {
    // Stop the save first: a save at the end of this frame would write the old progress back.
    if (MainDataManager* data = MainDataManager::Instance()) data->StopSaving();
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    engine::Log::Info("[Debug] every preference deleted; quitting");
    engine::Application::Quit();
}

}  // namespace game
