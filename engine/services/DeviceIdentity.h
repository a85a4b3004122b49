#pragma once
#include <string>

namespace engine {

/// The device's identity as the outside services see it: a random id made the
/// first time it is asked for in a data folder and kept there in "device-id".
/// It is never taken from the machine and carries nothing of the player's
/// account, so clearing the data folder makes a new, unlinked device.
class DeviceIdentity final {
public:
    static constexpr const char* kFileName = "device-id";

    /// 32 lower-case hex digits; the same for every call on one data folder.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace engine
