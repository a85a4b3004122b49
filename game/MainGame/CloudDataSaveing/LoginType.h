#pragma once
#include <cstdint>

namespace game {

/// The kinds of account a player can sign in with. The number is sent to the backend.
enum class LoginType : std::int32_t {
    Platform = 0,  // the phone platform's own account
};

}  // namespace game
