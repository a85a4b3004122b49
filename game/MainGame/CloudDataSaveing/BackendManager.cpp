#include "game/MainGame/CloudDataSaveing/BackendManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Weak.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/BackendService.h"
#include "engine/services/HttpBackend.h"
#include "engine/services/LocalBackend.h"
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"
#include "game/MainGame/Constants/GameSettings.h"

namespace game {
namespace {

std::string& BackendIdSlot() {
    static std::string id = [] {
        engine::StaticResets::Register([] { BackendIdSlot().clear(); });
        return std::string();
    }();
    return id;
}

/// The caller hears false once per request: later attempts may still bring a true.
BackendManager::Done FalseOnce(BackendManager::Done onDone) {
    if (!onDone) return onDone;
    auto heardFalse = std::make_shared<bool>(false);
    return [onDone = std::move(onDone), heardFalse](bool success) {
        if (!success && std::exchange(*heardFalse, true)) return;
        onDone(success);
    };
}

}  // namespace

void BackendManager::InstallService() {
    if (engine::BackendService::Current()) return;
    const GameSettings& settings = GameSettings::Current();
    if (settings.backendUrl.empty())
        engine::BackendService::Use(std::make_shared<engine::LocalBackend>(settings.backendTitleId));
    else
        engine::BackendService::Use(std::make_shared<engine::HttpBackend>(settings.backendUrl));
}

const std::string& BackendManager::BackendId() {
    return BackendIdSlot();
}

std::string BackendManager::PlayerTitleId() {
    return engine::Prefs::GetString(kPlayerTitleIdKey, "");
}

float BackendManager::LocalServerDataVersion() {
    return engine::Prefs::GetFloat(kLocalServerDataVersionKey, 0.0f);
}

void BackendManager::SetLocalServerDataVersion(float version) {
    engine::Prefs::SetFloat(kLocalServerDataVersionKey, version);
}

void BackendManager::Awake() {
    SerializedManager<BackendManager>::Awake();
    if (!IsRegisteredInstance()) return;
    InstallService();
    LoginWithLoggedInAccount(nullptr);
}

void BackendManager::LoginWithLoggedInAccount(Done onDone) {
    LoginManager* login = LoginManager::Instance();
    if (login == nullptr || login->LoggedInAccounts().empty()) return;
    LoginToBackend(login->LoggedInAccounts().front(), std::move(onDone));
}

void BackendManager::LoginToBackend(LoginType loginType, Done onDone) {
    switch (loginType) {
        case LoginType::DeviceId:
            engine::Log::Info("[Backend] login with the install id");
            LogInWithDeviceId(std::move(onDone));
            return;
        case LoginType::SecondPlatform:
            engine::Log::Info("[Backend] no login with the second platform");
            return;
        case LoginType::Platform:
            engine::Log::Info("[Backend] login with the platform account");
            LoginWithPlatform(std::move(onDone), nullptr, ignoreDataVariation);
            return;
    }
}

void BackendManager::LoginWithPlatform(Done onDone, std::function<void()> onAccountCreated, int threshold) {
    LoginManager* login = LoginManager::Instance();
    PlatformLogin* platform = login != nullptr ? login->GetPlatformLogin() : nullptr;
    if (platform == nullptr || !platform->IsPlatformSignInActive()) {
        engine::Log::Warning("[Backend] the platform sign-in is off");
        if (onDone) onDone(false);
        return;
    }
    // Each request gets its own few attempts.
    signInRetryCount = 0;
    onDone = FalseOnce(std::move(onDone));
    // A code is good for one login: with none in hand, ask the platform for a fresh one.
    std::string code = login->TakeAccessToken(LoginType::Platform);
    if (code.empty()) {
        RetryPlatformLogin(std::move(onDone), std::move(onAccountCreated), threshold, false);
        return;
    }
    SendPlatformLogin(code, std::move(onDone), std::move(onAccountCreated), threshold);
}

void BackendManager::SendPlatformLogin(const std::string& code, Done onDone,
                                       std::function<void()> onAccountCreated, int threshold) {
    ++signInRetryCount;
    const std::string titleId = GameSettings::Current().backendTitleId;
    engine::Log::Info("[Backend] title " + titleId);
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!service) {
        if (onDone) onDone(false);
        return;
    }
    service->LoginWithPlatform(
        {titleId, code, true}, [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone),
                                onAccountCreated = std::move(onAccountCreated), threshold](
                                   const engine::BackendAnswer<engine::BackendLoginResult>& answer) mutable {
            BackendManager* manager = weak.Get();
            if (manager == nullptr) return;
            if (answer.ok) {
                manager->OnLoginDone(answer.value, threshold, true);
                if (onDone) onDone(true);
                if (answer.value.newlyCreated && onAccountCreated) onAccountCreated();
                manager->signInRetryCount = 0;
                return;
            }
            manager->OnBackendError(answer.error);
            if (onDone) onDone(false);
            if (manager->signInRetryCount >= kMaxLoginAttempts) return;
            // The retry reports to the same caller, which may hear true after false.
            manager->RetryPlatformLogin(std::move(onDone), std::move(onAccountCreated), threshold, true);
        });
}

void BackendManager::RetryPlatformLogin(Done onDone, std::function<void()> onAccountCreated, int threshold,
                                        bool answered) {
    LoginManager* login = LoginManager::Instance();
    if (login == nullptr) {
        if (onDone) onDone(false);
        return;
    }
    login->Refresh(LoginType::Platform,
                   [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone),
                    onAccountCreated = std::move(onAccountCreated), threshold, answered](bool signedIn) {
                       BackendManager* manager = weak.Get();
                       LoginManager* logins = LoginManager::Instance();
                       if (manager == nullptr) return;
                       std::string code =
                           signedIn && logins != nullptr ? logins->TakeAccessToken(LoginType::Platform) : "";
                       if (code.empty()) {
                           engine::Log::Error("[Backend] the platform-account backend login failed");
                           if (onDone && !answered)
                               onDone(false);  // a retry's caller has heard false already
                           return;
                       }
                       manager->SendPlatformLogin(code, onDone, onAccountCreated, threshold);
                   });
}

void BackendManager::LogInWithDeviceId(Done onDone) {
    LoginManager* login = LoginManager::Instance();
    DeviceIdLogin* device =
        login != nullptr ? dynamic_cast<DeviceIdLogin*>(login->GetLogin(LoginType::DeviceId)) : nullptr;
    if (IsLoggedIn() || device == nullptr || !device->IsDeviceIdLoginActive()) return;
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    const std::string installId = DeviceManager::GetDeviceID();
    const std::string secret = DeviceManager::GetInstallSecret();
    if (!service || installId.empty() || secret.empty()) {
        if (onDone) onDone(false);
        return;
    }
    ++signInRetryCount;
    service->LoginWithCustomId({GameSettings::Current().backendTitleId, installId, secret, true},
                               [weak = engine::Weak<BackendManager>(this), onDone = std::move(onDone)](
                                   const engine::BackendAnswer<engine::BackendLoginResult>& answer) {
                                   BackendManager* manager = weak.Get();
                                   if (manager == nullptr) return;
                                   if (answer.ok) {
                                       manager->OnLoginDone(answer.value, manager->ignoreDataVariation,
                                                            manager->isCheckDataVariationInDeviceId);
                                       if (onDone) onDone(true);
                                       manager->signInRetryCount = 0;
                                       return;
                                   }
                                   if (onDone) onDone(false);
                                   manager->OnBackendError(answer.error);
                                   if (manager->signInRetryCount >= kMaxLoginAttempts) return;
                                   LoginManager* logins = LoginManager::Instance();
                                   if (logins == nullptr) return;
                                   logins->Login(LoginType::DeviceId, [weak, onDone](bool signedIn) {
                                       BackendManager* again = weak.Get();
                                       if (again == nullptr) return;
                                       if (signedIn)
                                           again->LogInWithDeviceId(onDone);
                                       else
                                           engine::Log::Error("[Backend] the device-id backend login failed");
                                   });
                               });
}

void BackendManager::OnLoginDone(const engine::BackendLoginResult& result, int threshold, bool check) {
    BackendIdSlot() = result.playerId;
    engine::Prefs::SetString(kPlayerTitleIdKey, result.entityId);
    engine::Log::Info("[Backend] logged in: player " + result.playerId + ", entity " + result.entityId);
    lastLogin_ = result;
    onLoggedIn.Invoke(lastLogin_, threshold, check);
}

void BackendManager::OnBackendError(const engine::BackendError& error) {
    engine::Log::Error("[Backend] " + error.Describe());
}

void BackendManager::OnLogout() {
    engine::Log::Info("[Backend] logging out");
    if (LoginManager* login = LoginManager::Instance()) login->LogOut(LoginType::Platform);
    LogOutFromBackend();
    onLoggedOut.Invoke();
}

void BackendManager::LogOutFromBackend() {
    BackendIdSlot().clear();
    engine::Prefs::SetString(kPlayerTitleIdKey, "");
    if (std::shared_ptr<engine::BackendService> service = engine::BackendService::Current())
        service->ForgetSession();
}

void BackendManager::UpdateSingleKey(const std::string& key, const std::string& value, Done onDone) {
    std::shared_ptr<engine::BackendService> service = engine::BackendService::Current();
    if (!IsLoggedIn() || !service) return;
    engine::UserDataUpdate update;
    update.data[key] = value;
    update.permission = engine::UserDataPermission::Private;
    update.installId = DeviceManager::GetDeviceID();
    service->UpdateUserData(std::move(update),
                            [weak = engine::Weak<BackendManager>(this),
                             onDone = std::move(onDone)](const engine::BackendAnswer<std::int64_t>& answer) {
                                if (onDone) onDone(answer.ok);
                                if (!answer.ok)
                                    if (BackendManager* manager = weak.Get())
                                        manager->OnBackendError(answer.error);
                            });
}

}  // namespace game
