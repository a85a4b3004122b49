#pragma once
#include <cstdint>

namespace game {

/// How the several operations of one task run together.
enum class GROUP_OPERATION_TYPE : std::int32_t {
    NONE = -1,
    SEQUENTIAL = 0,
    CONCURRENT = 1,
};

}  // namespace game
