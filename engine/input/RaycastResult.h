#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace engine {

class BaseRaycaster;

/// One object under a pointer, as a raycaster found it. The event system
/// sorts the results of all raycasters (EventSystem::RaycastComesFirst) and
/// the first one is what the pointer is over. A plain value.
struct RaycastResult {
    Weak<GameObject> gameObject;  // what was hit
    Weak<BaseRaycaster> module;   // who found it
    float distance = 0.0f;        // from the eye along the ray; nearer wins a tie
    int sortingLayer = 0;         // order value of the sorting layer; higher is drawn on top
    int sortingOrder = 0;         // order within the layer; higher is drawn on top
    int depth = 0;                // draw order within the raycaster (depth-first); higher is on top
    int index = 0;                // position in the raycaster's own list; set by the event system
    Vector2 screenPosition;       // the pointer, screen pixels, origin bottom-left
    Vector3 worldPosition;        // the hit point, for world raycasters

    bool isValid() const { return gameObject.Get() != nullptr && module.Get() != nullptr; }
};

}  // namespace engine
