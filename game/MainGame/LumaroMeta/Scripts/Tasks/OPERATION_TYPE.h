#pragma once
#include <cstdint>

namespace game {

/// What a task does to its entity's items.
enum class OPERATION_TYPE : std::int32_t {
    ADD = 0,
    REMOVE = 1,
    UPDATE = 2,
    ADD_WITH_CHOICE = 3,
    REVEAL = 4,
    NEXT_SCENARIO = 5,
};

}  // namespace game
