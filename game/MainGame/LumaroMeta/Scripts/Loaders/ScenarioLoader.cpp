#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ScenarioLoader::LoadScenario(int scenarioIndex, bool withDialogue, Completion onComplete) {
    engine::Log::Info("Scenario Loading Started [" + std::to_string(scenarioIndex) + "]");
    if (IsRequestedScenarioAlreadyLoaded(scenarioIndex)) {
        if (onComplete) onComplete(*this);
        return;
    }
    if (IsAnyOtherScenarioPresentlyLoaded()) {
        DeActivateScenario();
        UnloadScenario();
    }
    onScenarioLoadComplete = std::move(onComplete);
    loadDialogue = withDialogue;
    presentIndex = scenarioIndex;
    StartCoroutine(FinishLoad());
}

bool ScenarioLoader::IsRequestedScenarioAlreadyLoaded(int scenarioIndex) const {
    const bool loaded = scenarioIndex == presentIndex;
    engine::Log::Info("Is Requested Scenario [" + std::to_string(scenarioIndex) + "] Already Loaded [" +
                      (loaded ? "True" : "False") + "]");
    return loaded;
}

void ScenarioLoader::UnloadScenario() {
    StopAllCoroutines();
    presentIndex = UNLOADED_IDX;
    loadedCharacter.Reset();
    loadedRoom.Reset();
    commonScenarioDataSO = nullptr;
    onScenarioLoadComplete = nullptr;
}

engine::Routine ScenarioLoader::FinishLoad() {
    co_await engine::NextFrame();
    Completion done = std::move(onScenarioLoadComplete);
    onScenarioLoadComplete = nullptr;
    if (done) done(*this);
}

}  // namespace game
