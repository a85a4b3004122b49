#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineWalkerMode.h"

namespace game {

/// What the two spline-walking effects share: a copy of a template made
/// under a parent flies along a spline over `duration` seconds and is taken
/// away at the end. A play while a copy of an earlier one still flies ends at
/// once. Each walk keeps its copy; one at a time.
class SplineWalkerBase : public CoroutineItemFxEffect {
public:
    std::shared_ptr<const engine::Template> objectToAnimate;
    engine::Weak<engine::GameObject> instantiateParent;  // none: this object
    engine::Weak<BezierSpline> spline;
    float duration = 1.0f;  // seconds
    bool LookForward = false;
    SplineWalkerMode mode = SplineWalkerMode::Once;  // authored; the walk does not read it
    engine::Weak<engine::GameObject> obj;            // the live copy

    engine::Routine EffectCoroutine() override;
    /// Walks on this effect's own object instead of the shared runner.
    void Followpath();

protected:
    void Awake() override;

    /// Hooks for the forms: once the copy is made (before the walk), and per frame.
    virtual engine::Routine Prepare(engine::GameObject& copy);
    virtual engine::Vector3 PointAt(const BezierSpline& path, float t) const { return path.GetPoint(t); }
    virtual void Face(engine::GameObject& copy, const BezierSpline& path, float t, engine::Vector3 at);
};

}  // namespace game
