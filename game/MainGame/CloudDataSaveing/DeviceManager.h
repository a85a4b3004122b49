#pragma once
#include <string>

namespace game {

/// This install's identity towards the backend. The install id is random,
/// made once per data folder and kept in its own file there; it is not the
/// device's hardware id and not the analytics identity. The install secret,
/// also random and made once, lives in the credential store.
class DeviceManager final {
public:
    static constexpr const char* kInstallIdFile = "install-id";
    static constexpr const char* kSecretKey = "installSecret";

    /// The install id; made on first use. Empty only when the data folder cannot be written.
    static std::string GetDeviceID();
    /// The install's backend secret; made on first use. Never log it.
    static std::string GetInstallSecret();
};

}  // namespace game
