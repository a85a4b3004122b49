#pragma once
#include <cstdint>

namespace game {

/// The kinds of sign-in a player can have. No provider of SecondPlatform exists.
enum class LoginType : std::int32_t {
    Platform = 0,        // the phone platform's own account
    SecondPlatform = 1,  // another platform's account; not offered
    DeviceId = 2,        // this install, by its install id and secret
};

}  // namespace game
