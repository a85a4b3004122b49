#pragma once
#include <functional>
#include <optional>

#include "game/MainGame/CloudDataSaveing/LoginType.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Whether the player is signed in with an account, and the platform sign-in.
/// The desktop build has no platform account: the sign-in is a hook the
/// scene builder (or a test) may set, and with none it is not offered. An
/// account counts as signed in once the backend took the platform sign-in
/// (BackendManager calls SetAccountLogin). One per run, on the persistent
/// objects; reach it through LoginManager::Instance().
class LoginManager final : public Manager<LoginManager> {
public:
    /// Signs in with the platform and answers true on success, exactly once;
    /// empty = no platform sign-in on this device.
    using PlatformSignIn = std::function<void(LoginType, std::function<void(bool)>)>;

    bool isLoginEnable = true;      // the remote switch for account sign-in; set by the scene builder
    PlatformSignIn platformSignIn;  // set by the scene builder

    bool IsAnyAccountLogin() const { return _accountLogin.has_value(); }
    /// The platform sign-in is configured and switched on.
    bool IsLoginActiveAndEnable() const { return isLoginEnable && static_cast<bool>(platformSignIn); }
    /// Signs in with the platform; onLoginDone hears success or failure once.
    /// Fails at once when the sign-in is not configured and enabled.
    void Login(LoginType loginType, std::function<void(bool)> onLoginDone);

    void SetAccountLogin(LoginType loginType) { _accountLogin = loginType; }
    void SignOut() { _accountLogin.reset(); }

protected:
    void Awake() override;  // reports its loading done at once

private:
    std::optional<LoginType> _accountLogin;  // none while signed out
};

}  // namespace game
