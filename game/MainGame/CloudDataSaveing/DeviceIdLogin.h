#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/CloudDataSaveing/BaseLogin.h"

namespace game {

class PlatformLogin;

/// Signs this install in by its install id (DeviceManager), kept under
/// "DeviceIdLogin" once signed in; the backend also asks for the install's
/// secret from the credential store, so the id alone opens nothing. Switched
/// by the platform provider's config. Lives on the account object.
class DeviceIdLogin final : public BaseLogin {
public:
    static constexpr const char* DEVICE_Id_LOGIN = "DeviceIdLogin";
    static constexpr const char* kFirstTimeKey = "firstTimeDeviceSignIn";

    engine::Weak<PlatformLogin>
        platformLogin;  // whose config switches this provider; set by the scene builder

    void Init(Done onDone) override;
    void Login(Done onDone) override { SignIn(std::move(onDone)); }
    void ExpressLogin(Done onDone) override;
    void Logout() override;

    void SignIn(Done onDone);
    void SignOut();
    bool IsDeviceIdLoginActive() const;
    bool IsFirstTimePlatformSignIn() const;
};

}  // namespace game
