/*
 * Runs the sign-in providers one after another at start and passes later requests to the one that
 * matches the kind. Two chains run in turn, Init on each provider and then ExpressLogin on each,
 * and OnLoadingDone follows. A provider's callback starts the next link, so one that never calls
 * back stops the loading, and one that calls back twice runs the rest of the chain twice.
 */
#include "game/MainGame/CloudDataSaveing/LoginManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"

namespace game {

void LoginManager::Awake() {
    SerializedManager<LoginManager>::Awake();
    // An instance that is not the registered one stops here, so it does not start the providers
    // again.
    if (!IsRegisteredInstance()) return;
    InitializeAllLogins(0);
}

void LoginManager::InitializeAllLogins(std::size_t index) {
    if (index >= logins.size()) {
        StartExpressLogin(0);
        return;
    }
    BaseLogin* login = logins[index].second.Get();
    if (login == nullptr) {
        InitializeAllLogins(index + 1);
        return;
    }
    // The result of Init is ignored: a provider that fails still gets its turn in the express
    // login.
    login->Init([weak = engine::Weak<LoginManager>(this), index](bool) {
        if (LoginManager* manager = weak.Get()) manager->InitializeAllLogins(index + 1);
    });
}

void LoginManager::StartExpressLogin(std::size_t index) {
    if (index >= logins.size()) {
        OnLoadingDone();
        return;
    }
    BaseLogin* login = logins[index].second.Get();
    if (login == nullptr) {
        StartExpressLogin(index + 1);
        return;
    }
    // With three entries where the first signs in, the second is empty and the third fails,
    // loggedInAccounts ends with the first kind alone and OnLoadingDone runs once.
    login->ExpressLogin([weak = engine::Weak<LoginManager>(this), index](bool success) {
        LoginManager* manager = weak.Get();
        if (manager == nullptr) return;
        if (success) manager->Append(manager->logins[index].first);
        manager->StartExpressLogin(index + 1);
    });
}

void LoginManager::Append(LoginType loginType) {
    if (std::find(loggedInAccounts.begin(), loggedInAccounts.end(), loginType) == loggedInAccounts.end())
        loggedInAccounts.push_back(loginType);
}

BaseLogin* LoginManager::GetLogin(LoginType loginType) const {
    for (const auto& [type, login] : logins)
        if (type == loginType) return login.Get();
    return nullptr;
}

// Gives null when there is no such provider, and also when the one listed is of another class.
PlatformLogin* LoginManager::GetPlatformLogin() const {
    return dynamic_cast<PlatformLogin*>(GetLogin(LoginType::Platform));
}

void LoginManager::Login(LoginType loginType, Done onDone) {
    BaseLogin* login = GetLogin(loginType);
    if (login == nullptr || !login->IsInitialized()) {
        engine::Log::Warning("[Login] no sign-in of kind " + std::to_string(static_cast<int>(loginType)));
        if (onDone) onDone(false);
        return;
    }
    if (login->LoginState() == LoginState::LoggedIn) {
        if (onDone) onDone(true);
        return;
    }
    login->Login(
        [weak = engine::Weak<LoginManager>(this), loginType, onDone = std::move(onDone)](bool success) {
            // Recorded before onDone runs, so the callback already finds the kind in
            // loggedInAccounts. If the manager is gone, onDone is still told the result.
            if (success)
                if (LoginManager* manager = weak.Get()) manager->Append(loginType);
            if (onDone) onDone(success);
        });
}

void LoginManager::Refresh(LoginType loginType, Done onDone) {
    BaseLogin* login = GetLogin(loginType);
    if (login == nullptr || !login->IsInitialized()) {
        if (onDone) onDone(false);
        return;
    }
    // Unlike Login, this asks the provider even when it is already signed in.
    login->Refresh(std::move(onDone));
}

bool LoginManager::IsLoggedIn(LoginType loginType) const {
    BaseLogin* login = GetLogin(loginType);
    return login != nullptr && login->IsInitialized() && login->LoginState() == LoginState::LoggedIn;
}

void LoginManager::LogOut(LoginType loginType) {
    BaseLogin* login = GetLogin(loginType);
    if (login != nullptr && login->IsInitialized()) login->Logout();
}

std::string LoginManager::GetAccessToken(LoginType loginType) const {
    BaseLogin* login = GetLogin(loginType);
    return login == nullptr ? std::string() : login->GetAccessToken();
}

std::string LoginManager::TakeAccessToken(LoginType loginType) {
    BaseLogin* login = GetLogin(loginType);
    return login == nullptr ? std::string() : login->TakeAccessToken();
}

bool LoginManager::IsLoginActiveAndEnable() const {
    PlatformLogin* platform = GetPlatformLogin();
    return platform != nullptr && platform->IsPlatformSignInActive();
}

}  // namespace game
