#include "game/MainGame/CloudDataSaveing/LoginManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

void LoginManager::Awake() {
    Manager<LoginManager>::Awake();
    OnLoadingDone();
}

void LoginManager::Login(LoginType loginType, std::function<void(bool)> onLoginDone) {
    if (!IsLoginActiveAndEnable()) {
        engine::Log::Warning("[Login] platform sign-in is not available");
        if (onLoginDone) onLoginDone(false);
        return;
    }
    platformSignIn(loginType, [done = std::move(onLoginDone)](bool success) {
        if (!success) engine::Log::Warning("[Login] platform sign-in failed");
        if (done) done(success);
    });
}

}  // namespace game
