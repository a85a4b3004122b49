/*
 * Runs the sign-in and backend managers together through whole starts of the game: a fresh
 * install, a start after an earlier sign-in, and a backend that fails requests. A test calls Start
 * with a backend, then Load, then StartBackend, because the backend manager comes up after the
 * sign-in has loaded. The preference store and data folder belong to the fixture and outlive a
 * run, so what one start saves is what the next one finds.
 */
#include "game/MainGame/CloudDataSaveing/LoginManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/PlatformSignInService.h"
#include "engine/services/RecordingBackendService.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// One start of the account managers as the start-up scene builds them: the
/// providers and the sign-in manager on one object, the backend manager on
/// the next, switched on once the sign-in reported its loading done.
struct AccountRun {
    AccountRun() {
        engine::GameObject& account = engine::GameObject::Create("LoginManager");
        // The object stays inactive until the fields below are filled in, so the components go
        // live with their wiring complete.
        account.SetActive(false);
        loader = &account.AddComponent<ManagerInstanceLoader>();
        loader->loadingType = LoadingType::Manual;
        platform = &account.AddComponent<PlatformLogin>();
        platform->platformSignInConfig = PlatformSignInConfig{};
        DeviceIdLogin& device = account.AddComponent<DeviceIdLogin>();
        device.platformLogin = platform;
        login = &account.AddComponent<LoginManager>();
        login->logins = {{LoginType::Platform, platform}, {LoginType::DeviceId, &device}};
        account.SetActive(true);
    }
    // Call this once loading is done; backend stays null until then.
    void StartBackend() {
        engine::GameObject& object = engine::GameObject::Create("BackendManager");
        backend = &object.AddComponent<BackendManager>();
    }

    testing_support::EngineWorld engine;
    ManagerInstanceLoader* loader = nullptr;
    PlatformLogin* platform = nullptr;
    LoginManager* login = nullptr;
    BackendManager* backend = nullptr;
};

class LoginManagerTest : public ::testing::Test {
protected:
    LoginManagerTest() {
        engine::Prefs::Use(store);
        engine::DataFolder::SetOverride(data.Path());
    }
    ~LoginManagerTest() override {
        // The run goes first, while the service, folder and store it uses are still installed.
        run.reset();
        engine::BackendService::Use(nullptr);
        engine::DataFolder::SetOverride({});
        engine::Prefs::Use(nullptr);
    }
    // Replaces the current run, so a reference returned earlier dangles after the next call. The
    // old world is gone before the new one is built, and the platform is signed out in between, so
    // a later start has to sign in again from what the store kept.
    AccountRun& Start(std::shared_ptr<engine::BackendService> service) {
        run.reset();
        engine::PlatformSignInService::SignOut();
        engine::BackendService::Use(std::move(service));
        run = std::make_unique<AccountRun>();
        return *run;
    }
    /// Runs frames until the run's sign-in manager is done loading.
    void Load() {
        // Twenty frames is the limit, so a load that hangs fails the check below instead of
        // looping for ever.
        for (int i = 0; i < 20 && !run->loader->loaded; ++i)
            run->engine.RunFrames(1);
        ASSERT_TRUE(run->loader->loaded);
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::TempFolder data;
    std::unique_ptr<AccountRun> run;
};

TEST_F(LoginManagerTest, AFreshInstallSignsNothingInLoadsOnAndSendsNoRequest) {
    auto recording = std::make_shared<engine::RecordingBackendService>();
    AccountRun& fresh = Start(recording);
    Load();
    fresh.StartBackend();
    fresh.engine.RunFrames(5);
    EXPECT_TRUE(fresh.login->LoggedInAccounts().empty());
    EXPECT_FALSE(fresh.login->IsAnyAccountLogin());
    EXPECT_TRUE(recording->requests.empty());
    EXPECT_FALSE(BackendManager::IsLoggedIn());

    // Stays empty until the callback runs, so comparing it with false also fails when no answer
    // came. No frame runs in between: a type missing from the logins list is refused at once.
    std::optional<bool> second;
    fresh.login->Login(LoginType::SecondPlatform, [&](bool ok) { second = ok; });
    EXPECT_EQ(second, false);
    fresh.backend->LoginToBackend(LoginType::SecondPlatform, [&](bool) { ADD_FAILURE() << "answered"; });
    fresh.engine.RunFrames(3);
    EXPECT_TRUE(recording->requests.empty());
}

TEST_F(LoginManagerTest, TheStartAfterASignInSignsInSilentlyAndLogsInWithAFreshCode) {
    auto local = std::make_shared<engine::LocalBackend>("bloomvale");
    AccountRun& first = Start(local);
    Load();
    first.StartBackend();
    std::vector<bool> heard;
    // The backend login is requested inside the sign-in's answer, so the first true is the sign-in
    // and the second the login.
    first.login->Login(LoginType::Platform, [&](bool ok) {
        heard.push_back(ok);
        first.backend->LoginToBackend(LoginType::Platform, [&](bool done) { heard.push_back(done); });
    });
    first.engine.RunFrames(10);
    ASSERT_EQ(heard, (std::vector<bool>{true, true}));
    const std::string player = BackendManager::BackendId();
    EXPECT_EQ(first.login->LoggedInAccounts(), std::vector<LoginType>{LoginType::Platform});
    EXPECT_TRUE(first.platform->GetAccessToken().empty());  // used up by the login

    std::optional<bool> again;
    first.login->Login(LoginType::Platform, [&](bool ok) { again = ok; });
    EXPECT_EQ(again, true);  // signed in already: at once, and the list does not grow
    EXPECT_EQ(first.login->LoggedInAccounts().size(), 1u);

    // The same backend object serves both starts, so it still knows the player. From here on,
    // first refers to a destroyed run.
    AccountRun& second = Start(local);
    Load();
    EXPECT_EQ(second.login->LoggedInAccounts(), std::vector<LoginType>{LoginType::Platform});
    second.StartBackend();
    // This start calls neither Login nor LoginToBackend: loading restores the account and the
    // backend manager logs in by itself.
    second.engine.RunFrames(10);
    EXPECT_EQ(BackendManager::BackendId(), player);
    EXPECT_FALSE(second.backend->LastLogin().newlyCreated);
    EXPECT_FALSE(engine::Prefs::HasKey("PLATFORMAccessToken"));
    EXPECT_EQ(engine::Prefs::GetString(BackendManager::kPlayerTitleIdKey),
              second.backend->LastLogin().entityId);
}

TEST_F(LoginManagerTest, BackendLoginRetriesWithFreshCodesAndStopsAfterThreeFailuresUntilAskedAgain) {
    auto local = std::make_shared<engine::LocalBackend>("bloomvale");
    AccountRun& run = Start(local);
    Load();
    run.StartBackend();
    std::optional<bool> signedIn;
    run.login->Login(LoginType::Platform, [&](bool ok) { signedIn = ok; });
    run.engine.RunFrames(5);
    ASSERT_EQ(signedIn, true);

    const char* fail = engine::BackendErrors::ServiceError;
    // One entry is used up per request, in order, and an empty one lets its request through.
    local->failNext = {fail, "", fail, "", fail, "", ""};  // three logins fail, each retry with a new code
    std::vector<bool> heard;
    run.backend->LoginToBackend(LoginType::Platform, [&](bool ok) { heard.push_back(ok); });
    run.engine.RunFrames(20);
    EXPECT_EQ(heard, std::vector<bool>{false});
    // Seven entries went in and five were used: three failed logins and the two code requests
    // between them. The two left over let the next code and login succeed.
    EXPECT_EQ(local->failNext.size(), 2u);  // nothing more was sent
    EXPECT_FALSE(BackendManager::IsLoggedIn());

    // The next request tries again from the start: a fresh code, then the login.
    run.backend->LoginToBackend(LoginType::Platform, [&](bool ok) { heard.push_back(ok); });
    run.engine.RunFrames(10);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(BackendManager::IsLoggedIn());
}

}  // namespace
}  // namespace game
