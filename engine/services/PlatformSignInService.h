#pragma once
#include <functional>
#include <string>

#include "engine/services/BackendService.h"

namespace engine {

/// The phone platform's games sign-in, simulated over the backend: the
/// platform account (id, secret, display name) is made at the first
/// interactive sign-in and kept in the credential store; each successful
/// authentication answers a fresh one-time server code (good for 5 minutes)
/// with the display name and the avatar address. A silent authentication
/// succeeds only with a stored account. Copying the credential file to
/// another data folder makes a second device of the same platform player.
/// Program-wide; main thread only.
class PlatformSignInService final {
public:
    static constexpr const char* kAccountKey = "platformAccount";

    /// onDone runs once, on the main thread, never inside the call.
    static void Authenticate(bool silent, PlatformCodeCallback onDone);
    /// Forgets that the player is signed in; the platform account stays on the device.
    static void SignOut();
    static bool IsSignedIn();
};

}  // namespace engine
