#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/BackendRecords.h"

namespace engine {

using BackendLoginCallback = std::function<void(const BackendAnswer<BackendLoginResult>&)>;
using BackendUpdateCallback = std::function<void(const BackendAnswer<std::int64_t>&)>;
using PlatformAccountCallback = std::function<void(const BackendAnswer<PlatformAccount>&)>;
using PlatformCodeCallback = std::function<void(const BackendAnswer<PlatformSignInResult>&)>;

struct PlatformLoginRequest {
    std::string titleId;
    std::string serverCode;  // one-time code from the platform sign-in
    bool createAccount = true;
};

struct CustomIdLoginRequest {
    std::string titleId;
    std::string customId;  // the install id
    std::string secret;    // the install's secret from the credential store
    bool createAccount = true;
};

/// The hosted game backend as the game sees it: two logins that answer the
/// player's combined information, and updates of the player's data under the
/// session of the last login. It also serves the simulated platform sign-in
/// (accounts and one-time codes). Every callback runs exactly once, on the
/// main thread, never inside the call. Implementations: LocalBackend (a
/// SQLite file in the data folder; the default), HttpBackend (a server) and
/// RecordingBackendService (tests). Main thread only.
class BackendService {
public:
    virtual ~BackendService() = default;

    virtual void LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) = 0;
    virtual void LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) = 0;
    /// NotAuthenticated when no login holds a live session.
    virtual void UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) = 0;
    /// Forgets the session locally.
    virtual void ForgetSession() = 0;

    virtual void RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) = 0;
    virtual void RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) = 0;

    /// The installed service; none until the game or a test installs one.
    static std::shared_ptr<BackendService> Current();
    static void Use(std::shared_ptr<BackendService> service);  // nullptr: none
};

}  // namespace engine
