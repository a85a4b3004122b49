#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

bool LumaroManager::IsOtherScenarioInVisit() const {
    ScenarioLoader* visit = visitScenarioLoader.Get();
    return visit != nullptr && visit->IsScenarioActive();
}

int LumaroManager::UnlockAreaIndex() const {
    ScenarioLoader* player = playerScenarioLoader.Get();
    return player == nullptr ? 0 : player->UnlockAreaIndex();
}

void LumaroManager::LoadScenario(int scenarioIndex, bool loadDialogue, ScenarioLoader& loader,
                                 std::function<void()> onComplete, bool closeTransition) {
    currentScenarioLoader = &loader;
    engine::Log::Info("Loading Scenario [" + std::to_string(scenarioIndex) + "]");
    // Copied: an action may register or deregister another while they run.
    const std::vector<Action> actions = onScenarioLoadActionList;
    for (const Action& action : actions)
        if (action != nullptr && *action) (*action)();
    engine::Weak<LumaroManager> self(this);
    engine::Weak<ScenarioLoader> target(&loader);
    auto load = [self, target, scenarioIndex, loadDialogue, onComplete = std::move(onComplete),
                 closeTransition] {
        ScenarioLoader* covered = target.Get();
        if (covered == nullptr) return;
        covered->LoadScenario(
            scenarioIndex, loadDialogue, [self, onComplete, closeTransition](ScenarioLoader& loaded) {
                if (closeTransition)
                    if (TransitionView* transition = GlobalUIManager::GetView<TransitionView>())
                        transition->HideView();
                if (LumaroManager* manager = self.Get()) manager->ActivateScenario(loaded);
                if (onComplete) onComplete();
            });
    };
    if (TransitionView* transition = GlobalUIManager::GetView<TransitionView>())
        transition->SetView(false, std::move(load));
    else
        load();  // no screen to cover (a test's world)
}

void LumaroManager::UnloadScenario(ScenarioLoader& loader) {
    DeactivateScenario(loader);
    loader.UnloadScenario();
}

void LumaroManager::ActivateScenario(ScenarioLoader& loader) {
    presentlyLoadedIndex = loader.LoadedScenarioIndex();
    activeCharacter = loader.LoadedCharacter();
    activeRoom = loader.LoadedRoom();
    ScenarioLoader* player = PlayerScenarioLoader();
    TaskHandler* tasks = player == nullptr ? nullptr : player->TaskHandler();
    GameManager::SetMetaProgress(presentlyLoadedIndex, tasks == nullptr ? 0 : tasks->GetCompletedSegment());
    loader.ActivateScenario();
}

void LumaroManager::DeactivateScenario(ScenarioLoader& loader) {
    if (!loader.IsScenarioActive()) return;
    loader.DeActivateScenario();
    activeCharacter.Reset();
    activeRoom.Reset();
}

void LumaroManager::RegisterOnScenarioLoad(const Action& action) {
    if (action != nullptr && std::find(onScenarioLoadActionList.begin(), onScenarioLoadActionList.end(),
                                       action) == onScenarioLoadActionList.end())
        onScenarioLoadActionList.push_back(action);
}

void LumaroManager::DeregisterOnScenarioLoad(const Action& action) {
    auto found = std::find(onScenarioLoadActionList.begin(), onScenarioLoadActionList.end(), action);
    if (found != onScenarioLoadActionList.end()) onScenarioLoadActionList.erase(found);
}

}  // namespace game
