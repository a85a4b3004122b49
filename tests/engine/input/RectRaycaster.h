/*
 * Tests the pointer position against a list of rectangles and reports a hit for each live, active
 * object whose rectangle holds it. Tests add rectangles, set the priority and may read the call
 * counter; the event system does the calling.
 */
#pragma once
#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/input/BaseRaycaster.h"

namespace testing_support {

/// A raycaster over screen rectangles given per object, standing in for the
/// canvas and camera raycasters in the input tests.
class RectRaycaster final : public engine::BaseRaycaster {
public:
    int priority = INT_MIN;  // sortOrderPriority
    int raycasts = 0;        // calls of Raycast so far

    void Add(engine::GameObject& object, float x0, float y0, float x1, float y1, int depth = 0) {
        targets_.push_back({&object, x0, y0, x1, y1, depth});
    }

    void Raycast(const engine::PointerEventData& eventData,
                 std::vector<engine::RaycastResult>& out) override {
        // Counted even when nothing is hit, so tests can measure how often raycasts happen.
        ++raycasts;
        for (const Target& target : targets_) {
            engine::GameObject* object = target.object.Get();
            if (object == nullptr || !object->activeInHierarchy()) continue;
            engine::Vector2 p = eventData.position;
            // All four edges belong to the rectangle.
            if (p.x < target.x0 || p.x > target.x1 || p.y < target.y0 || p.y > target.y1) continue;
            engine::RaycastResult hit;
            hit.gameObject = object;
            hit.depth = target.depth;
            hit.screenPosition = p;
            // Hits go out in the order the objects were added, unsorted; depth travels with each
            // hit for the caller to rank by.
            out.push_back(hit);
        }
    }
    int sortOrderPriority() const override { return priority; }

private:
    struct Target {
        // Weak, so an object destroyed after Add drops out of the hits without being removed from
        // the list.
        engine::Weak<engine::GameObject> object;
        float x0, y0, x1, y1;
        int depth;
    };
    std::vector<Target> targets_;
};

}  // namespace testing_support
