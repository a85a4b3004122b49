/*
 * Sampling turns t into a curve index and a position within that curve, evaluates the curve in
 * local space and transforms the result to world space. Edits write the point or mode first and
 * then let EnforceMode recompute the handle across the joint from the edited one. With loop set,
 * the first and last joints act as one, so their points and modes are written in pairs.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/Bezier.h"

namespace game {

// With 7 points (two curves), t = 0.75 scales to 1.5, so the result is 3 and t becomes 0.5.
int BezierSpline::CurveAt(float& t) const {
    // Scaling t = 1 would select a curve past the last one, and callers read up to three points
    // beyond the returned index.
    if (t >= 1.0f) {
        t = 1.0f;
        return ControlPointCount() - 4;
    }
    t = engine::Clamp01(t) * static_cast<float>(CurveCount());
    int curve = static_cast<int>(t);
    t -= static_cast<float>(curve);
    return curve * 3;
}

engine::Vector3 BezierSpline::GetPoint(float t) const {
    if (ControlPointCount() < 4) return gameObject().transform().position();
    int i = CurveAt(t);
    return gameObject().transform().TransformPoint(
        Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t));
}

engine::Vector3 BezierSpline::GetVelocity(float t) const {
    const engine::Transform& transform = gameObject().transform();
    if (ControlPointCount() < 4) return engine::Vector3::Zero();
    int i = CurveAt(t);
    engine::Vector3 local =
        Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], t);
    // The derivative is a direction, so subtracting the object's position leaves only rotation and
    // scale applied to it.
    return transform.TransformPoint(local) - transform.position();
}

engine::Vector3 BezierSpline::GetDirection(float t) const {
    engine::Vector3 velocity = GetVelocity(t);
    float length = velocity.Magnitude();
    if (length <= 0.00001f) return engine::Vector3::Zero();
    return velocity * (1.0f / length);
}

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!value) return;
    modes.back() = modes.front();
    // Point 0 keeps its place, but the call copies it to the last point, which needs loop to be
    // set already.
    SetControlPoint(0, points[0]);
}

void BezierSpline::SetControlPoint(int index, engine::Vector3 point) {
    const int count = ControlPointCount();
    if (index % 3 == 0) {
        // Measured before the point is overwritten below, so the neighbouring handles can move by
        // the same amount.
        engine::Vector3 delta = point - points[index];
        if (loop) {
            if (index == 0) {
                points[1] += delta;
                points[count - 2] += delta;
                points[count - 1] = point;
            } else if (index == count - 1) {
                points[0] = point;
                points[1] += delta;
                points[index - 1] += delta;
            } else {
                points[index - 1] += delta;
                points[index + 1] += delta;
            }
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 < count) points[index + 1] += delta;
        }
    }
    points[index] = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    int joint = (index + 1) / 3;
    modes[joint] = mode;
    if (loop) {
        if (joint == 0)
            modes.back() = mode;
        else if (joint == static_cast<int>(modes.size()) - 1)
            modes.front() = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int joint = (index + 1) / 3;
    const BezierControlPointMode mode = modes[joint];
    if (mode == BezierControlPointMode::Free) return;
    if (!loop && (joint == 0 || joint == static_cast<int>(modes.size()) - 1)) return;

    const int count = ControlPointCount();
    const int middle = joint * 3;
    int fixed = 0;
    int enforced = 0;
    // Around joint 1, editing point 2 or 3 keeps 2 and rewrites 4, while editing 4 keeps 4 and
    // rewrites 2. On a loop the index wraps past the duplicated end point.
    if (index <= middle) {
        fixed = middle - 1;
        if (fixed < 0) fixed = count - 2;
        enforced = middle + 1;
        if (enforced >= count) enforced = 1;
    } else {
        fixed = middle + 1;
        if (fixed >= count) fixed = 1;
        enforced = middle - 1;
        if (enforced < 0) enforced = count - 2;
    }
    engine::Vector3 tangent = points[middle] - points[fixed];
    if (mode == BezierControlPointMode::Aligned) {
        float length = tangent.Magnitude();
        float distance = (points[middle] - points[enforced]).Magnitude();
        // Aligned keeps the enforced handle's own distance: a tangent of length 2 and a distance
        // of 1 halve the tangent. A zero tangent is left undivided.
        tangent = length > 0.0f ? tangent * (distance / length) : tangent;
    }
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::AddCurve() {
    engine::Vector3 last = points.back();
    points.push_back(last + engine::Vector3(1.0f, 0.0f, 0.0f));
    points.push_back(last + engine::Vector3(2.0f, 0.0f, 0.0f));
    points.push_back(last + engine::Vector3(3.0f, 0.0f, 0.0f));
    modes.push_back(modes.back());
    // The old end is now an inner joint: going from 4 to 7 points this is index 3, so new handle 4
    // lines up with handle 2 unless the mode is Free.
    EnforceMode(ControlPointCount() - 4);
    if (!loop) return;
    points.back() = points[0];
    modes.back() = modes.front();
    EnforceMode(0);
}

void BezierSpline::Reset() {
    points = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

}  // namespace game
