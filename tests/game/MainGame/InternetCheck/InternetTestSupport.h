/*
 * Builds the scene shared by the internet tests: a fake network, a checker that asks it, and a
 * network error popup with a retry button. The fake reads the online flag at each request, so a
 * test can drop or restore the connection between frames. Queries record their answers in vectors
 * that the tests compare.
 */
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {

// The .test domain is reserved for testing, and the fake counts requests by this address.
constexpr const char* kCheckUrl = "http://check.test/ping";

/// The view framework with an internet checker asking kCheckUrl through a
/// fake network that is online while `online` is set, and the network error
/// popup registered in GlobalUIManager.
class InternetTest : public ViewFrameworkTest {
protected:
    // The fake is installed before the checker exists. Checker and UI manager are filled in while
    // inactive, so the address and the view list are set when they wake.
    InternetTest() {
        GameSettings::Use({});
        engine::Http::Use(fake);
        // Any status is an answer from the server, so offline is played by 503 and not by a failed
        // connection.
        fake->SetHandler([this](const engine::HttpRequest&) {
            return engine::FakeHttpClient::Answer(online ? 200 : 503);
        });
        engine::GameObject& checkerObject = engine::GameObject::Create("InternetChecker");
        checkerObject.SetActive(false);
        checker = &checkerObject.AddComponent<InternetChecker>();
        checker->_URL = kCheckUrl;
        checkerObject.SetActive(true);
        engine::GameObject& global = engine::GameObject::Create("Global");
        global.SetActive(false);
        networkView = &View<NetworkErrorView>("NetworkErrorView");
        retry =
            &engine::GameObject::Create("Retry", &networkView->gameObject()).AddComponent<engine::Button>();
        networkView->_retryButton = retry;
        global.AddComponent<GlobalUIManager>().views = {networkView};
        global.SetActive(true);
    }
    // Settings and HTTP client are global and outlive the fixture; the fake's handler points to
    // this object, so it must not stay installed.
    ~InternetTest() override {
        engine::Http::Use(nullptr);
        GameSettings::Use({});
    }

    /// A handle that records every answer it is handed.
    std::shared_ptr<InternetCheckHandle> Query(engine::Object& source, std::vector<bool>& answers) {
        // The weak reference lets a test destroy the asker while its query is still waiting.
        return InternetCheckHandle::Make(
            engine::Weak<engine::Object>(&source),
            [&answers](InternetCheckHandle& h) { answers.push_back(h.IsConnectionAvailable); });
    }

    /// Frames until pred holds, for answers that come from real sockets.
    bool RunRealUntil(const std::function<bool()>& pred, double maxSeconds = 8.0) {
        auto start = std::chrono::steady_clock::now();
        // The condition is tested first, so one that already holds runs no frame.
        while (!pred()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxSeconds)
                return false;
            RunFrames(1);
            // Real time has to pass for the sockets, which frames alone do not provide.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Sees requests made through the fake only; the real client leaves this count alone.
    int Requests() const { return fake->CountFor(kCheckUrl); }

    std::shared_ptr<engine::FakeHttpClient> fake = std::make_shared<engine::FakeHttpClient>();
    bool online = true;
    // These point to components owned by their game objects and are invalid once a test destroys
    // those.
    InternetChecker* checker = nullptr;
    NetworkErrorView* networkView = nullptr;
    engine::Button* retry = nullptr;
};

}  // namespace game::testing
