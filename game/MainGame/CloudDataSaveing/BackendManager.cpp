#include "game/MainGame/CloudDataSaveing/BackendManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"

namespace game {

void BackendManager::Awake() {
    Manager<BackendManager>::Awake();
    OnLoadingDone();
}

void BackendManager::LoginToBackend(LoginType loginType, std::function<void(bool)> onLoginDone) {
    auto answer = [loginType, done = std::move(onLoginDone)](bool success) {
        if (LoginManager* login = LoginManager::Instance()) {
            if (success)
                login->SetAccountLogin(loginType);
            else
                login->SignOut();
        }
        if (!success) engine::Log::Warning(std::string("[Backend] ") + SERVICE_NAME + " login failed");
        if (done) done(success);
    };
    if (!backendLogin) {
        answer(true);
        return;
    }
    backendLogin(loginType, std::move(answer));
}

void BackendManager::OnLogout() {
    engine::Log::Info("[Backend] logging out");
    if (LoginManager* login = LoginManager::Instance()) login->SignOut();
    onLoggedOut.Invoke();
}

}  // namespace game
