#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/BackendRecords.h"
#include "game/MainGame/CloudDataSaveing/LoginType.h"
#include "game/MainGame/Managers/SerializedManager.h"

namespace game {

/// The player's link to the hosted backend: logs in with the identity a
/// sign-in provider produced (the platform's one-time code, or the install's
/// id and secret), keeps the player ids and hands the login's combined
/// information on to the cloud save. Also the logout. One per run, on its
/// own manager object after the sign-in manager; reach it through
/// BackendManager::Instance().
class BackendManager final : public SerializedManager<BackendManager> {
public:
    using Done = std::function<void(bool)>;

    /// The backend service's name, as the player sees it in messages.
    static constexpr const char* SERVICE_NAME = "Bloomvale Cloud";
    static constexpr const char* kPlayerTitleIdKey = "BackendPlayerTitleId";
    static constexpr const char* kLocalServerDataVersionKey = "LocalServerDataVersion";
    static constexpr int kMaxLoginAttempts = 3;  // in a row, per login request

    int ignoreDataVariation = 2;                  // the conflict threshold handed to the cloud save
    bool isCheckDataVariationInDeviceId = false;  // whether a device-id login checks for a conflict
    int signInRetryCount = 0;                     // login attempts since the last success

    /// Installs the backend the settings name (empty address: the local one), unless one is installed.
    static void InstallService();

    static bool IsLoggedIn() { return !BackendId().empty(); }
    static const std::string& BackendId();
    static std::string PlayerTitleId();
    static float LocalServerDataVersion();
    static void SetLocalServerDataVersion(float version);

    void LoginWithLoggedInAccount(Done onDone);
    /// Logs in by sign-in kind; onDone may hear false before a later true while retries run.
    void LoginToBackend(LoginType loginType, Done onDone);
    void LoginWithPlatform(Done onDone, std::function<void()> onAccountCreated, int threshold);
    void LogInWithDeviceId(Done onDone);
    void OnLoginDone(const engine::BackendLoginResult& result, int threshold, bool check);
    void OnBackendError(const engine::BackendError& error);
    void OnLogout();
    void LogOutFromBackend();
    /// Writes one key of the player's data, private.
    void UpdateSingleKey(const std::string& key, const std::string& value, Done onDone);

    /// The last login's combined information; for the cloud save.
    const engine::BackendLoginResult& LastLogin() const { return lastLogin_; }

    /// Raised after every successful login, with the threshold and the check flag.
    engine::Event<const engine::BackendLoginResult&, int, bool> onLoggedIn;
    engine::Event<> onLoggedOut;

protected:
    void Awake() override;

private:
    void SendPlatformLogin(const std::string& code, Done onDone, std::function<void()> onAccountCreated,
                           int threshold);
    /// Asks the platform for a fresh code, then logs in; answered: the caller has heard false.
    void RetryPlatformLogin(Done onDone, std::function<void()> onAccountCreated, int threshold,
                            bool answered);

    engine::BackendLoginResult lastLogin_;
};

}  // namespace game
