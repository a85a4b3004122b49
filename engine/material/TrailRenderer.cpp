/*
 * Keeps a queue of past world positions: LateUpdate ages them, drops expired ones from the back
 * and may add the current position at the front, and Points derives width and colour from age on
 * request.
 */
#include "engine/material/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Clear();
}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    float delta = Time::DeltaTime();
    for (Recorded& point : points_)
        point.age += delta;
    // New points enter at the front with age 0, so the back one is the oldest and the loop can
    // stop at the first survivor.
    while (!points_.empty() && (time <= 0.0f || points_.back().age >= time))
        points_.pop_back();
    if (!emitting || time <= 0.0f) return;
    Vector3 here = transform().position();
    if (!points_.empty()) {
        Vector3 last = points_.front().position;
        Vector3 step{here.x - last.x, here.y - last.y, here.z - last.z};
        // Compares squared lengths to avoid a root: a minimum of 0.02 needs a squared step of
        // 0.0004.
        if (step.x * step.x + step.y * step.y + step.z * step.z < minVertexDistance * minVertexDistance)
            return;
    }
    points_.push_front({here, 0.0f});
}

std::vector<TrailPoint> TrailRenderer::Points() const {
    std::vector<TrailPoint> out;
    out.reserve(points_.size());
    for (const Recorded& point : points_) {
        TrailPoint p;
        p.position = point.position;
        p.age = point.age;
        p.life = time > 0.0f ? Clamp01(point.age / time) : 1.0f;
        p.width = startWidth + (endWidth - startWidth) * p.life;
        p.colour = colorGradient.Evaluate(p.life);
        out.push_back(p);
    }
    return out;
}

}  // namespace engine
