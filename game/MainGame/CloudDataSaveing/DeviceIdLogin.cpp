/*
 * Keeps a sign-in by install id in the preferences and in loginState. SignIn stores the id and a
 * flag, ExpressLogin later restores the state from the stored id, and SignOut deletes the id and
 * resets the flag. Init signs in again just when the platform config allows it and the flag is
 * set.
 */
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"

namespace game {

bool DeviceIdLogin::IsDeviceIdLoginActive() const {
    const PlatformLogin* platform = platformLogin.Get();
    return platform != nullptr && platform->IsPlatformSignInActive();
}

// The flag is 1 from a successful SignIn until SignOut, so a new install gives false here and Init
// does not sign in by itself.
bool DeviceIdLogin::IsFirstTimePlatformSignIn() const {
    return engine::Prefs::GetInt(kFirstTimeKey, 0) == 1;
}

void DeviceIdLogin::Init(Done onDone) {
    loginState = game::LoginState::LoggedOut;
    if (IsDeviceIdLoginActive() && IsFirstTimePlatformSignIn()) {
        SignIn(std::move(onDone));
        return;
    }
    // Having nothing to do still counts as success, as LoginManager waits for onDone before it
    // goes on.
    if (onDone) onDone(true);
}

void DeviceIdLogin::SignIn(Done onDone) {
    if (!IsDeviceIdLoginActive()) {
        if (onDone) onDone(false);
        return;
    }
    const std::string installId = DeviceManager::GetDeviceID();
    if (installId.empty()) {
        if (onDone) onDone(false);
        return;
    }
    engine::Prefs::SetInt(kFirstTimeKey, 1);
    engine::Prefs::SetString(DEVICE_Id_LOGIN, installId);
    loginState = game::LoginState::LoggedIn;
    if (onDone) onDone(true);
}

void DeviceIdLogin::ExpressLogin(Done onDone) {
    if (engine::Prefs::GetString(DEVICE_Id_LOGIN, "").empty()) {
        loginState = game::LoginState::LoggedOut;
        if (onDone) onDone(false);
        return;
    }
    loginState = game::LoginState::LoggedIn;
    if (onDone) onDone(true);
}

void DeviceIdLogin::Logout() {
    loginState = game::LoginState::LoggedOut;
    SignOut();
}

void DeviceIdLogin::SignOut() {
    engine::Log::Info("[Login] Sign Out");
    engine::Prefs::DeleteKey(DEVICE_Id_LOGIN);
    engine::Prefs::SetInt(kFirstTimeKey, 0);
    loginState = game::LoginState::LoggedOut;
}

}  // namespace game
