#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/AdaptivePerformance/AdaptivePerformanceViewParamsSO.h"
#include "game/AdaptivePerformance/DevicePerformanceView.h"

namespace performance {

/// Holds the device overlay of the game scene: when it wakes it becomes the
/// instance, hands its asset to the view and builds it; ToggleViews shows
/// and hides it. One per game scene, for as long as the scene.
class AdaptivePerfomanceManager final : public engine::Behaviour {
public:
    static AdaptivePerfomanceManager* Instance() { return instance.Get(); }

    engine::Weak<DevicePerformanceView> perfView;  // set by the scene builder
    AdaptivePerformanceViewParamsSO performanceParams;

    void ToggleViews();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Weak<AdaptivePerfomanceManager> instance;
};

}  // namespace performance
