#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/material/MaterialSlot.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace engine {

/// One recorded point of a trail, as the drawer needs it.
struct TrailPoint {
    Vector3 position;               // world units, where the object was
    float age = 0.0f;               // seconds of game time since it was recorded
    float life = 0.0f;              // age / time: 0 at the head (newest), 1 when it goes
    float width = 0.0f;             // world units, from startWidth to endWidth over its life
    Color colour = Color::White();  // colorGradient at life
};

/// A fading ribbon behind a moving object (a flying reward, a dragged item):
/// it records its object's world position each frame (after Update, in
/// LateUpdate) and forgets points older than `time` seconds of game time.
/// The world drawer reads Points() and draws the ribbon. Showing the object
/// again starts an empty trail, so a reused object never draws a streak
/// from where it was last time. Lives on the object it follows.
class TrailRenderer final : public Behaviour {
public:
    float time = 0.5f;                // seconds a point lives; <= 0 keeps none
    float startWidth = 0.2f;          // world units at the head
    float endWidth = 0.0f;            // world units at the tail
    Gradient colorGradient;           // over a point's life, head (0) to tail (1)
    bool emitting = true;             // false: no new points, old ones still age out
    float minVertexDistance = 0.02f;  // world units an object moves before a new point
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    MaterialSlot materials;

    void Clear();
    /// Newest first; each with its life, width and colour worked out.
    std::vector<TrailPoint> Points() const;
    int positionCount() const { return static_cast<int>(points_.size()); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Recorded {
        Vector3 position;
        float age = 0.0f;
    };
    std::deque<Recorded> points_;  // newest first
};

}  // namespace engine
