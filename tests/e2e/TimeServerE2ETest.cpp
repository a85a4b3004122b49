/*
 * Boots the game's startup scene against a time server that a test can start late or let answer
 * without a date. The server picks its port when it is constructed, so the fixture can put the
 * address into the game settings while nothing listens there yet. The tests then step frames until
 * the network popup, or the home behind it, is in the expected state. Those waits are limited in
 * real time, since the requests travel over real sockets whatever the game clock says.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/FreeLoopbackPort.h"

namespace {

/// A time server on 127.0.0.1 that is down until Start, then answers every
/// request, with a "Date" while withDate is set; the port stays the same.
class LoopbackTimeServer {
public:
    // Destroying a std::thread that is still joinable ends the process, so the thread has to be
    // stopped and joined first.
    ~LoopbackTimeServer() { Stop(); }

    void Start() {
        server_ = std::make_unique<httplib::Server>();
        server_->Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            // Without the flag the request is still answered, only without the header.
            if (withDate) res.set_header("Date", "Wed, 01 May 2024 08:00:00 GMT");
        });
        server_->bind_to_port("127.0.0.1", port);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits until the server is listening, so that a request made after Start can be answered.
        // It gives up quietly after 5000 sleeps of 1 ms, about 5 s.
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        // Makes Stop harmless before Start and when called twice, as the destructor may do.
        if (server_ == nullptr) return;
        // The order matters: stop ends the listening loop, which lets join return, and only then
        // may the server that the thread was using be freed.
        server_->stop();
        thread_.join();
        server_.reset();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/time"; }

    int port = testing_support::FreeLoopbackPort();
    // Atomic because the test changes it while the server's own threads read it; the change counts
    // from the next request on.
    std::atomic<bool> withDate{true};

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

class TimeServerE2ETest : public ::testing::Test {
protected:
    TimeServerE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        game::GameSettings settings = NoTutorialSettings();
        settings.timeServerUrl = server.Url();
        // Installed before the harness is built, so the game never runs with another time server
        // address.
        game::GameSettings::Use(settings);
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        // Has to be stored before Start, so that the startup scene finds the terms already
        // accepted.
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed to the terms
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~TimeServerE2ETest() override {
        // The game is shut down while its settings are still in place; only then are the defaults
        // restored for the next test.
        harness.reset();
        engine::SceneManager::ClearRegistry();
        game::GameSettings::Use({});
    }
    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    /// Frames until pred holds, for at most this many real seconds.
    bool RunUntilReal(const std::function<bool()>& pred, double seconds) {
        // The condition is tested before the deadline, so one that already holds succeeds at once.
        // The steady clock is not moved by changes to the system time.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            harness->Step();
        }
        return true;
    }

    LoopbackTimeServer server;
    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(TimeServerE2ETest, ADownServerShowsTheNetworkPopupOverTheLoadingScreenUntilItAnswers) {
    ASSERT_TRUE(RunUntilReal([&] { return Active("GlobalCanvas/NetworkErrorView"); }, 5.0));
    EXPECT_TRUE(Active("GlobalCanvas/LoadingView"));
    harness->RunGameSeconds(3);
    EXPECT_TRUE(Active("GlobalCanvas/NetworkErrorView"));  // still waiting, still said

    server.Start();
    auto home = [] {
        game::HomePanel* panel = game::GameplayUIManager::GetView<game::HomePanel>();
        return panel != nullptr && panel->IsActive();
    };
    // The test presses no retry button, so the game has to ask again by itself within 40 real
    // seconds.
    ASSERT_TRUE(RunUntilReal(home, 40.0));
    EXPECT_FALSE(Active("GlobalCanvas/NetworkErrorView"));
}

TEST_F(TimeServerE2ETest, AnAnswerWithoutADateIsAFailureTooUntilOneHasADate) {
    // Set before Start, so even the first answer lacks the header.
    server.withDate = false;
    server.Start();
    ASSERT_TRUE(RunUntilReal([&] { return Active("GlobalCanvas/NetworkErrorView"); }, 5.0));
    EXPECT_TRUE(Active("GlobalCanvas/LoadingView"));
    server.withDate = true;
    ASSERT_TRUE(RunUntilReal([&] { return !Active("GlobalCanvas/NetworkErrorView"); }, 40.0));
}

}  // namespace
