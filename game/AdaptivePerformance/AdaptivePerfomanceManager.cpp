/*
 * Publishes one manager through a shared reference, and sets up and toggles its performance view.
 */
#include "game/AdaptivePerformance/AdaptivePerfomanceManager.h"

#include "engine/core/GameObject.h"

namespace performance {

void AdaptivePerfomanceManager::Awake() {
    instance = this;
    if (DevicePerformanceView* view = perfView.Get()) view->Init(performanceParams);
}

void AdaptivePerfomanceManager::OnDestroy() {
    // A later Awake may have put another manager here, so only the current holder clears it.
    if (instance.Is(this)) instance.Reset();
}

void AdaptivePerfomanceManager::ToggleViews() {
    DevicePerformanceView* view = perfView.Get();
    if (view == nullptr) return;
    view->gameObject().SetActive(!view->gameObject().activeSelf());
}

}  // namespace performance
