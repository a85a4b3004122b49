#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/services/BackendRecords.h"
#include "game/MainGame/CloudDataSaveing/BaseLogin.h"
#include "game/MainGame/CloudDataSaveing/PlatformSignInConfig.h"

namespace game {

/// Signs the player in to the phone platform's games service and holds the
/// one-time server code the backend login needs. The code stays in memory
/// and goes straight to the login; it is never stored, logged or shown. The
/// display name and the avatar address are kept in the preferences; the
/// avatar is downloaded after each sign-in. Lives on the account object.
class PlatformLogin final : public BaseLogin {
public:
    static constexpr const char* PLATFORM_ID = "PLATFORM_ID";
    static constexpr const char* PLATFORM_USER_PROFILE_PICTURE_URL = "PlatformUserProfilePictureUrl";
    static constexpr const char* kFirstTimeKey = "firstTimePlatformSignIn";
    static constexpr int kSilentRetries = 2;  // after a failed sign-in in one run

    std::optional<PlatformSignInConfig>
        platformSignInConfig;                            // set by the scene builder; none = switched off
    std::shared_ptr<const engine::Sprite> proPicSprite;  // the downloaded avatar
    bool isAutoSignInProgress = false;
    int signInCount = 0;  // sign-in attempts this run

    /// Raised when the avatar has been downloaded.
    static engine::Event<std::shared_ptr<const engine::Sprite>>& onProPicReceived();

    void Init(Done onDone) override;
    void Login(Done onDone) override { SignIn(std::move(onDone)); }
    void ExpressLogin(Done onDone) override;
    void Logout() override;
    std::string GetAccessToken() const override { return code_; }
    std::string TakeAccessToken() override;
    void Refresh(Done onDone) override { SignIn(std::move(onDone), true); }

    /// Authenticates with the platform; silent asks nothing of the player.
    void SignIn(Done onDone, bool silent = false);
    void SignOut();
    void GetUserProfilePicture();
    std::shared_ptr<const engine::Sprite> GetPlatformProfilePic() const { return proPicSprite; }
    bool IsPlatformSignInActive() const { return platformSignInConfig && platformSignInConfig->isActive; }
    bool IsPlatformLoggedIn() const { return !code_.empty(); }
    bool IsPlatformLogOut() const { return code_.empty(); }
    bool IsUserAtRequiredLevel() const {
        return platformSignInConfig && platformSignInConfig->unlockLevel <= 0;
    }
    bool IsFirstTimePlatformSignIn() const;
    void FirstTimeAutoLogin();

private:
    void OnSignedIn(const engine::PlatformSignInResult& result, const Done& onDone);
    void OnSignInFailed(const engine::BackendError& error, const Done& onDone, bool silent);

    std::string code_;  // this run's unused server code
};

}  // namespace game
