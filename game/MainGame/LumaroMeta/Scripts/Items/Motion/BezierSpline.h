#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierControlPointMode.h"

namespace game {

/// A path of cubic Bézier curves joined end to end, in its object's local
/// space: point 0, then three points per curve (two handles and the curve's
/// end). Story effects and decorations sample it by t from 0 (start) to 1
/// (end); the editing operations keep each joint's handles in their mode.
/// Authored content; at run time it is only sampled.
class BezierSpline final : public engine::Behaviour {
public:
    std::vector<engine::Vector3> points;        // 3 × curves + 1
    std::vector<BezierControlPointMode> modes;  // one per joint: curves + 1

    BezierSpline() { Reset(); }

    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    engine::Vector3 GetControlPoint(int index) const { return points[index]; }
    BezierControlPointMode GetControlPointMode(int index) const { return modes[(index + 1) / 3]; }

    /// World-space point, tangent and unit direction at t (clamped to 0..1).
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const;  // zero for a zero tangent

    // Editing: curve ends carry their handles along, and joints keep their mode.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    void SetControlPoint(int index, engine::Vector3 point);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    /// One straight curve from (1, 0, 0) to (4, 0, 0), both joints Free.
    void Reset();

    bool loop = false;  // the last point is tied to the first

private:
    // The first point of the curve t falls on, and t within that curve.
    int CurveAt(float& t) const;
    void EnforceMode(int index);
};

}  // namespace game
