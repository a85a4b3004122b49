#pragma once
#include "engine/json/Json.h"

namespace game {

/// A range of whole numbers, both ends inclusive (order levels of a spawn
/// table or a cooldown schedule). A plain value.
struct IntRange {
    int min = 0;
    int max = 0;

    bool Contains(int value) const { return value >= min && value <= max; }
    bool operator==(const IntRange& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IntRange, min, max)

}  // namespace game
