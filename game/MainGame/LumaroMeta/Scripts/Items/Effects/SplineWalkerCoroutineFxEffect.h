#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerBase.h"

namespace game {

/// Flies a copy of a template along a spline, forwards or backwards, set to
/// a fixed turn or looking at a target on the way.
class SplineWalkerCoroutineFxEffect final : public SplineWalkerBase {
public:
    bool isReverseAnimatation = false;  // from the spline's end to its start
    bool isManualRotation = false;
    engine::Vector3 rotation;  // world Euler degrees of the copy with isManualRotation
    engine::Weak<engine::GameObject> lookAtTransform;

    /// Turns the flying copy by rotation, relative to its current turn.
    void changeRotation();

protected:
    engine::Routine Prepare(engine::GameObject& copy) override;
    engine::Vector3 PointAt(const BezierSpline& path, float t) const override {
        return path.GetPoint(isReverseAnimatation ? 1.0f - t : t);
    }
    void Face(engine::GameObject& copy, const BezierSpline& path, float t, engine::Vector3 at) override;
};

}  // namespace game
