#pragma once
#include <cstdint>

namespace game {

/// Where a story task happens; the camera and the environment bar go there.
enum class ENVIRONMENT_TYPE : std::int32_t {
    NONE = -1,
    ROOM = 0,
    SALON = 1,
    WARDROBE = 2,
    HOME = 3,
    DIFFERENT = 4,
};

}  // namespace game
