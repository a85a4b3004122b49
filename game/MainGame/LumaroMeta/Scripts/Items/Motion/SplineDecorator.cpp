/*
 * Places template copies along a spline once, on waking, so the fields must be set before Awake
 * runs.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineDecorator.h"

namespace game {

void SplineDecorator::Awake() {
    BezierSpline* path = spline.Get();
    if (frequency < 1 || items.empty() || path == nullptr) return;
    // With frequency 2 and 3 items, p runs from 0 to 5 and the last copy stands at t = 5/6, so a
    // closed path does not get two copies at its joint.
    const float step = 1.0f / static_cast<float>(frequency * static_cast<int>(items.size()));
    int p = 0;
    for (int f = 0; f < frequency; ++f) {
        for (const std::shared_ptr<const engine::Template>& item : items) {
            const float t = static_cast<float>(p) * step;
            engine::GameObject& copy = engine::Instantiate(*item);
            engine::Vector3 position = path->GetPoint(t);
            copy.transform().SetPosition(position);
            if (lookForward) copy.transform().LookAt(position + path->GetDirection(t));
            copy.transform().SetParent(&transform(), true);
            ++p;
        }
    }
}

}  // namespace game
