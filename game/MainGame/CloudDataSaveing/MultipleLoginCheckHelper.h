#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Writes the install id under "deviceid" of the player's backend data, so
/// a player's installs can be told apart. A failed write is tried again
/// after a pause, a few times at most. Nothing starts it yet; it lives on
/// the account object.
class MultipleLoginCheckHelper final : public engine::Behaviour {
public:
    static constexpr const char* playerDeviceIdKey = "deviceid";
    float waitForCheck = 2.0f;  // seconds, game time: after a login and between tries
    int maxRetries = 3;         // failed writes tried again

    void OnBackendLoginDone();
    void OnDeviceIdUpdate(bool success);
    static std::string DeviceId();

private:
    engine::Routine WaitAfterLogin();
    engine::Routine RetryAfterPause();
    int retries_ = 0;
};

}  // namespace game
