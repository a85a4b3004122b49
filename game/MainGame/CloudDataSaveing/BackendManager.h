#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "game/MainGame/CloudDataSaveing/LoginType.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The player's link to the hosted backend: the login after a platform
/// sign-in and the logout. For now the backend is local: a login is accepted
/// unless the scene builder (or a test) sets another answer, and the upload
/// and data clearing of a logout come with the cloud save. One per run, on
/// the persistent objects; reach it through BackendManager::Instance().
class BackendManager final : public Manager<BackendManager> {
public:
    /// The backend service's name, as the player sees it in messages.
    static constexpr const char* SERVICE_NAME = "Bloomvale Cloud";

    /// Answers a backend login exactly once; empty = the local backend, which accepts.
    std::function<void(LoginType, std::function<void(bool)>)> backendLogin;  // set by the scene builder

    /// Logs into the backend; on success the account counts as signed in
    /// (LoginManager), on failure the player stays signed out. onLoginDone
    /// hears the answer once, after that.
    void LoginToBackend(LoginType loginType, std::function<void(bool)> onLoginDone);
    /// Signs the account out; raises onLoggedOut for the restart.
    void OnLogout();

    engine::Event<> onLoggedOut;

protected:
    void Awake() override;  // reports its loading done at once
};

}  // namespace game
