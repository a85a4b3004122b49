#pragma once
#include <string>

#include "engine/math/Vector.h"

namespace game {

/// One recorded landing point of a served order item: the item id and where
/// its picture stands on the order card. Equal when the id and all three
/// coordinates are equal.
struct PositionMap {
    std::string id;
    engine::Vector3 position;

    friend bool operator==(const PositionMap& a, const PositionMap& b) {
        return a.id == b.id && a.position.x == b.position.x && a.position.y == b.position.y &&
               a.position.z == b.position.z;
    }
};

}  // namespace game
