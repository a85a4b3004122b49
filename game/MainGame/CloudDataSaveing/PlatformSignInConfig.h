#pragma once
#include <cstdint>

#include "engine/json/Json.h"

namespace game {

/// The switch of both sign-in providers, set by the scene builder.
struct PlatformSignInConfig {
    bool isActive = true;
    std::int32_t unlockLevel = 1;  // 0 or less: the first start signs in by itself
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlatformSignInConfig, isActive, unlockLevel)

}  // namespace game
