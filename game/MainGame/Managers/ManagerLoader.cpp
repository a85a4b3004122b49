#include "game/MainGame/Managers/ManagerLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace game {

void ManagerLoader::Awake() {
    engine::Application::SetRunInBackground(true);  // the game keeps running behind other apps
    // A second loader neither registers nor removes itself; it still runs its list.
    if (Instance() == nullptr) Manager<ManagerLoader>::Awake();
    StartCoroutine(InitManagers());
}

void ManagerLoader::SetLoadingProgressAction(std::function<void(float)> action) {
    onLoadingAction = std::move(action);
    if (onLoadingAction && lastProgress_.has_value()) onLoadingAction(*lastProgress_);
}

engine::Routine ManagerLoader::InitManagers() {
    const int count = static_cast<int>(managers.size());
    for (int i = 0; i < count; ++i) {
        engine::Weak<ManagerInstanceLoader> entry = managers[static_cast<size_t>(i)];
        if (ManagerInstanceLoader* loader = entry.Get()) {
            loader->gameObject().SetActive(true);
        } else {
            engine::Log::Error("ManagerLoader: start-up entry " + std::to_string(i) + " is missing; skipped");
        }
        // No time-out: a manager that never reports done holds the start-up.
        while (entry.Get() != nullptr && !entry.Get()->loaded)
            co_await engine::NextFrame();
        Report(i, count);
    }
}

void ManagerLoader::Report(int index, int count) {
    // One entry would divide by zero: it is the whole of the loading.
    float progress = count <= 1 ? 1.0f : static_cast<float>(index) / static_cast<float>(count - 1);
    progress = std::clamp(progress, 0.0f, 1.0f);
    lastProgress_ = progress;
    if (onLoadingAction) {
        std::function<void(float)> handler = onLoadingAction;  // it may replace itself
        handler(progress);
    }
}

}  // namespace game
