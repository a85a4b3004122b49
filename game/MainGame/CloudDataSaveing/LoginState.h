#pragma once
#include <cstdint>

namespace game {

/// Whether a sign-in provider holds a sign-in for this run.
enum class LoginState : std::int32_t { LoggedIn = 0, LoggedOut = 1 };

}  // namespace game
