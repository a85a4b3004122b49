/*
 * Runs the platform sign-in and keeps its result for the backend login. Init and
 * FirstTimeAutoLogin decide whether to sign in unasked; both go through SignIn, whose answer
 * arrives later in OnSignedIn or OnSignInFailed. A success fills code_, which TakeAccessToken
 * hands out once, and then starts the avatar download. Callbacks hold the object weakly, because
 * it can be destroyed while a request is under way.
 */
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Weak.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/PlatformSignInService.h"

namespace game {

// The reset is registered on the first call only, and it drops the subscribers so that none from
// before a restart is called after it.
engine::Event<std::shared_ptr<const engine::Sprite>>& PlatformLogin::onProPicReceived() {
    static engine::Event<std::shared_ptr<const engine::Sprite>> event;
    static const bool registered = [] {
        engine::StaticResets::Register([] { event.Clear(); });
        return true;
    }();
    (void)registered;
    return event;
}

// True once a sign-in has succeeded on this install, not before the first one: OnSignedIn writes
// the 1 and a missing key reads as 0.
bool PlatformLogin::IsFirstTimePlatformSignIn() const {
    return engine::Prefs::GetInt(kFirstTimeKey, 0) == 1;
}

void PlatformLogin::Init(Done onDone) {
    loginState = game::LoginState::LoggedOut;
    if (!platformSignInConfig) platformSignInConfig = PlatformSignInConfig{false, 1};
    if (!IsPlatformSignInActive()) {
        // A switched-off provider counts as a finished start, so the caller gets true although
        // loginState stays LoggedOut.
        if (onDone) onDone(true);
        return;
    }
    // A player who signed in before is signed in again without being asked.
    if (IsFirstTimePlatformSignIn()) {
        SignIn(std::move(onDone), true);
        return;
    }
    if (onDone) onDone(true);
}

void PlatformLogin::SignIn(Done onDone, bool silent) {
    if (!IsPlatformSignInActive()) {
        if (onDone) onDone(false);
        return;
    }
    // Counted before the request goes out, so that OnSignInFailed sees the number of the attempt
    // that failed.
    ++signInCount;
    engine::PlatformSignInService::Authenticate(
        silent, [weak = engine::Weak<PlatformLogin>(this), onDone = std::move(onDone),
                 silent](const engine::BackendAnswer<engine::PlatformSignInResult>& answer) {
            PlatformLogin* login = weak.Get();
            if (login == nullptr) {
                // The caller still gets its answer when this object is gone; otherwise it would
                // wait for ever.
                if (onDone) onDone(false);
                return;
            }
            if (answer.ok)
                login->OnSignedIn(answer.value, onDone);
            else
                login->OnSignInFailed(answer.error, onDone, silent);
        });
}

void PlatformLogin::OnSignedIn(const engine::PlatformSignInResult& result, const Done& onDone) {
    engine::Log::Info("[Login] signed in to the platform as " + result.displayName);
    code_ = result.serverCode;
    engine::Prefs::SetString(PLATFORM_ID, result.displayName);
    engine::Prefs::SetString(PLATFORM_USER_PROFILE_PICTURE_URL, result.avatarUrl);
    // Reads the avatar address back from the preferences, so it must come after the address is
    // stored above.
    GetUserProfilePicture();
    engine::Prefs::SetInt(kFirstTimeKey, 1);
    loginState = game::LoginState::LoggedIn;
    if (onDone) {
        isAutoSignInProgress = false;
        onDone(true);
    }
}

// Answers the caller first, then retries with no callback, so that a caller is not answered twice.
// With kSilentRetries at 2, failures of attempts 1 and 2 start attempts 2 and 3, and a failure of
// attempt 3 stops. The count covers the whole run, so a sign-in that fails later than that is not
// retried.
void PlatformLogin::OnSignInFailed(const engine::BackendError& error, const Done& onDone, bool silent) {
    engine::Log::Error("[Login] platform authorisation failed: " + error.error);
    isAutoSignInProgress = false;
    if (onDone) onDone(false);
    // A few quiet retries in this run; only the first attempt answers its caller.
    if (signInCount <= kSilentRetries) SignIn(nullptr, silent);
}

// Empties code_ while returning it, so a second call gets an empty text until another sign-in
// brings a new code.
std::string PlatformLogin::TakeAccessToken() {
    return std::exchange(code_, std::string());
}

void PlatformLogin::ExpressLogin(Done onDone) {
    // The code is never stored: a sign-in counts only when this run's sign-in succeeded.
    if (code_.empty()) {
        loginState = game::LoginState::LoggedOut;
        if (onDone) onDone(false);
        return;
    }
    loginState = game::LoginState::LoggedIn;
    if (onDone) onDone(true);
}

void PlatformLogin::Logout() {
    // Set here as well because SignOut returns early, without touching the state, when there is
    // nothing to sign out of.
    loginState = game::LoginState::LoggedOut;
    SignOut();
}

void PlatformLogin::SignOut() {
    if (code_.empty() && !engine::PlatformSignInService::IsSignedIn()) return;
    engine::Log::Info("[Login] Sign Out");
    code_.clear();
    engine::Prefs::DeleteKey(PLATFORM_ID);
    engine::Prefs::DeleteKey(PLATFORM_USER_PROFILE_PICTURE_URL);
    engine::PlatformSignInService::SignOut();
    loginState = game::LoginState::LoggedOut;
}

void PlatformLogin::GetUserProfilePicture() {
    const std::string url = engine::Prefs::GetString(PLATFORM_USER_PROFILE_PICTURE_URL, "");
    if (url.empty()) return;
    engine::Http::Get(
        url, 10, [weak = engine::Weak<PlatformLogin>(this)](const engine::HttpResponse& response) {
            PlatformLogin* login = weak.Get();
            if (login == nullptr) return;
            if (!response.ok) {
                engine::Log::Warning("[Login] the avatar could not be downloaded: " + response.error);
                return;
            }
            std::shared_ptr<const engine::Sprite> sprite =
                engine::Sprite::DecodePng(response.body, "PlatformAvatar");
            // Bytes that do not decode leave the earlier proPicSprite in place and raise no event.
            if (!sprite) {
                engine::Log::Warning("[Login] the avatar is not a PNG picture");
                return;
            }
            login->proPicSprite = sprite;
            onProPicReceived().Invoke(sprite);
        });
}

// Goes on only for an install that has never signed in and a config whose unlockLevel is 0 or
// less; with the default of 1 it does nothing.
void PlatformLogin::FirstTimeAutoLogin() {
    if (!IsPlatformSignInActive() || !code_.empty() || IsFirstTimePlatformSignIn() ||
        !IsUserAtRequiredLevel())
        return;
    engine::Log::Info("[Login] first automatic platform sign-in");
    isAutoSignInProgress = true;
    SignIn(nullptr);
}

}  // namespace game
