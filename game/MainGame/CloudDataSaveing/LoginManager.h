#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/CloudDataSaveing/BaseLogin.h"
#include "game/MainGame/CloudDataSaveing/LoginType.h"
#include "game/MainGame/Managers/SerializedManager.h"

namespace game {

class PlatformLogin;

/// Holds the sign-in providers. As it wakes it initialises each provider,
/// then tries each one's express login (restoring this run's silent
/// sign-in), keeps the kinds that signed in and only then lets the loading
/// go on. Later the settings sign in on request and the backend login asks
/// a provider again for a fresh code. One per run, on the account object;
/// reach it through LoginManager::Instance().
class LoginManager final : public SerializedManager<LoginManager> {
public:
    using Done = std::function<void(bool)>;

    /// The providers in the order of initialisation and express login; set by the scene builder.
    std::vector<std::pair<LoginType, engine::Weak<BaseLogin>>> logins;
    std::vector<LoginType> loggedInAccounts;  // kinds signed in this run, in order of success

    void Login(LoginType loginType, Done onDone);
    bool IsLoggedIn(LoginType loginType) const;
    void LogOut(LoginType loginType);
    std::string GetAccessToken(LoginType loginType) const;
    /// The provider's held code, handed over once.
    std::string TakeAccessToken(LoginType loginType);
    /// Signs in again with the provider, without asking the player, for a fresh code.
    void Refresh(LoginType loginType, Done onDone);
    BaseLogin* GetLogin(LoginType loginType) const;
    PlatformLogin* GetPlatformLogin() const;

    bool IsLoginActiveAndEnable() const;
    bool IsAnyAccountLogin() const { return !loggedInAccounts.empty(); }
    const std::vector<LoginType>& LoggedInAccounts() const { return loggedInAccounts; }

protected:
    void Awake() override;

private:
    void InitializeAllLogins(std::size_t index);
    void StartExpressLogin(std::size_t index);
    void Append(LoginType loginType);
};

}  // namespace game
