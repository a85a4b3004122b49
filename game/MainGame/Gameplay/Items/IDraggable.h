#pragma once
#include "engine/core/Transform.h"

namespace game {

/// An item the player can drag. OnWrongDrop sends it back to its cell (or
/// its storage slot) after a drop nothing accepted.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual engine::Transform& Transform() = 0;
    virtual void OnWrongDrop() = 0;
};

}  // namespace game
