/*
 * Runs the refresh as a routine: three elements take three frames to switch on, then 0.1 s passes
 * before all are switched off or destroyed together.
 */
#include "game/MainGame/UIManagement/LayoutRefresher.h"

#include "engine/core/GameObject.h"

namespace game {

void LayoutRefresher::RefreshLayout() {
    StartCoroutine(UIElementRefreshRoutine());
}

engine::Routine LayoutRefresher::UIElementRefreshRoutine() {
    // The index is compared with the current size after each wait, so a list changed between
    // frames leaves no stale iterator.
    for (std::size_t i = 0; i < _uiElements.size(); ++i) {
        if (engine::Behaviour* element = _uiElements[i].Get()) element->SetEnabled(true);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(0.1);
    if (_destroyElements) {
        for (const engine::Weak<engine::Behaviour>& entry : _uiElements) {
            if (engine::Behaviour* element = entry.Get()) engine::Destroy(*element);
        }
        _uiElements.clear();
        co_return;
    }
    for (const engine::Weak<engine::Behaviour>& entry : _uiElements) {
        if (engine::Behaviour* element = entry.Get()) element->SetEnabled(false);
    }
}

}  // namespace game
