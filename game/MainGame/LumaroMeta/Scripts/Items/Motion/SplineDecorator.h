#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"

namespace game {

/// Lays copies of its templates evenly along a spline when its object is
/// made: the template list repeated `frequency` times, from t = 0 up to one
/// step short of the end. A decoration of story content.
class SplineDecorator final : public engine::Behaviour {
public:
    engine::Weak<BezierSpline> spline;
    int frequency = 0;         // repeats of the list; below 1 places nothing
    bool lookForward = false;  // turn each copy along the path
    std::vector<std::shared_ptr<const engine::Template>> items;

protected:
    void Awake() override;
};

}  // namespace game
