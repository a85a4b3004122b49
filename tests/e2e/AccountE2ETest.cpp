/*
 * Drives the game's account sign-in through its own screens against a backend child process, and
 * judges the outcome from the game's managers, its toasts, the credential file on disk and the
 * server's log. Boot builds a harness over a data folder, OpenSettingsAndTapAccount starts a login
 * and returns at once, and RunUntil steps frames until the awaited result shows. Settings, HTTP
 * client, backend service and scene registry are process-wide, so the fixture sets them before a
 * boot and clears them once the harness is gone. Two tests also post to the server directly, to
 * reach answers the screens do not show.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/NetHttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "engine/services/BackendService.h"
#include "engine/services/PlatformSignInService.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "tests/e2e/BackendProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Spliced unescaped into a JSON script command, so the path must not hold quotes or backslashes.
constexpr const char* kAccountButton = "GameplayCanvas/SettingView/Panel/AccountButton";

/// Passes requests to the network; just before the answer of the platform's
/// code request reaches the game, runs a hook (the test freezes the server there).
class HookedClient final : public engine::HttpClient {
public:
    std::function<void()> beforeCodeAnswer;

    void Send(engine::HttpRequest request, engine::HttpCallback onDone) override {
        // Decided now, because the request is moved away on the next line and the callback sees
        // only the response.
        const bool code = request.url.find("/v1/platform/code") != std::string::npos;
        inner_->Send(std::move(request),
                     [this, code, onDone = std::move(onDone)](const engine::HttpResponse& r) {
                         // The exchange empties the hook before calling it, so it fires for the
                         // first code answer only and later ones pass straight through. It runs
                         // ahead of onDone: whatever it does to the server is in place before the
                         // game can send its next request. The callback keeps a bare this, so the
                         // client must outlive its pending requests.
                         if (code && beforeCodeAnswer) std::exchange(beforeCodeAnswer, nullptr)();
                         onDone(r);
                     });
    }
    std::shared_ptr<engine::HttpDownload> Download(engine::HttpDownloadRequest request,
                                                   engine::HttpDownloadCallback onDone) override {
        return inner_->Download(std::move(request), std::move(onDone));
    }

private:
    std::shared_ptr<engine::NetHttpClient> inner_ = std::make_shared<engine::NetHttpClient>();
};

/// The whole game in-process against a real backend server on loopback: the
/// settings' sign-in, the next start's silent one, a second device, and a
/// server that stops answering.
class AccountE2ETest : public ::testing::Test {
protected:
    AccountE2ETest() {
        // The server starts first because the system picks its port: until Start has read the
        // printed number, Url() would end in port 0.
        EXPECT_TRUE(server.Start()) << server.Log();
        game::GameSettings settings;
        settings.backendUrl = server.Url();
        settings.tutorials = false;  // the new player lands on the home, where the settings are
        game::GameSettings::Use(settings);
        engine::BackendService::Use(nullptr);
    }
    ~AccountE2ETest() override {
        // The running game goes before the process-wide objects it uses are taken away. The server
        // and the folder are members and follow after this body.
        harness.reset();
        engine::SceneManager::ClearRegistry();
        engine::BackendService::Use(nullptr);
        engine::Http::Use(nullptr);
        game::GameSettings::Use({});
    }

    /// A fresh start of the game over the data folder.
    void Boot(const fs::path& dataDir) {
        // The old game must be destroyed before the static state is cleared under it. Calling Boot
        // again on the same folder then acts as a restart: what the next sign-in needs has to come
        // from disk.
        harness.reset();
        engine::PlatformSignInService::SignOut();
        engine::BackendService::Use(nullptr);  // a new program: no session in memory
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        options.headless = true;
        options.dataDir = dataDir.string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.keepAspectWidth = 540;
        options.keepAspectHeight = 960;
        harness = std::make_unique<engine::Harness>(options);
        // Set after the harness has been given its data folder and before the first scene starts,
        // so the start-up flow already finds the answer.
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // the terms were agreed to before
        harness->Start(game::SceneManager::kStartUpScene);
        // A failed ASSERT in a void helper returns from the helper only; the calling test carries
        // on.
        ASSERT_TRUE(RunUntil([] {
            game::HomePanel* home = game::GameplayUIManager::GetView<game::HomePanel>();
            return home != nullptr && home->IsActive();
        }));
        harness->RunGameSeconds(0.7);
    }
    bool RunUntil(const std::function<bool()>& pred, double seconds = 20) {
        // The limit is real time, not game time. The condition is tested before the clock, so one
        // that already holds costs no frame, and one that comes true in the last step still counts
        // when the limit has just passed.
        auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (Clock::now() > until) return false;
            harness->Step();
        }
        return true;
    }
    // Sees only the toasts hanging under the holder at this moment, so a message has to be polled
    // for while it is up. With no handler the list is empty.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        game::ToastMessageHandler* toasts = game::ToastMessageHandler::Instance();
        engine::GameObject* holder = toasts != nullptr ? toasts->toastHolder.Get() : nullptr;
        // Without a holder set, the handler's own object is searched instead.
        if (holder == nullptr && toasts != nullptr) holder = &toasts->gameObject();
        if (holder != nullptr)
            for (engine::GameObject* child : holder->Children())
                if (child->name() == "Toast")
                    if (engine::Text* text = child->GetComponentInChildren<engine::Text>(true))
                        texts.push_back(text->text());
        return texts;
    }
    bool HasToast(const std::string& text) {
        // Compares the whole text, so an expected message must match the game's spelling to the
        // letter.
        for (const std::string& shown : Toasts())
            if (shown == text) return true;
        return false;
    }
    bool OverlayShown() {
        game::InGameLoadingView* overlay = game::GlobalUIManager::GetView<game::InGameLoadingView>();
        // A view that does not exist counts as not shown.
        return overlay != nullptr && overlay->IsActive();
    }
    void OpenSettingsAndTapAccount() {
        game::SettingView* settings = game::GameplayUIManager::GetView<game::SettingView>();
        ASSERT_NE(settings, nullptr);
        // The view is opened by a direct call, not by its button; only the account button is
        // really tapped, after a second of game time. The login is still under way on return, so
        // the caller has to wait for its result.
        settings->ShowView();
        harness->RunGameSeconds(1.0);
        ASSERT_TRUE(harness->Run({std::string(R"({"op":"tap","path":")") + kAccountButton + R"("})"}).ok);
    }
    /// The preference store as the script's dump writes it.
    std::string PrefsDump() {
        const fs::path file = folder / "prefs-dump.json";
        // This check matters to the callers: an unreadable dump comes back as an empty string, in
        // which no secret would ever be found.
        EXPECT_TRUE(harness->Run({R"({"op":"prefs","file":")" + file.string() + R"("})"}).ok);
        return engine::Files::ReadAll(file).value_or("");
    }
    engine::json::Value Credentials(const fs::path& dataDir) {
        // A missing file gives an empty object instead of a parse error.
        return engine::json::Parse(engine::Files::ReadAll(dataDir / "credentials.json").value_or("{}"));
    }
    static std::string LogText(const engine::LogCapture& capture) {
        std::string text;
        for (const engine::LogEntry& entry : capture.Entries())
            text += entry.text + "\n";
        return text;
    }
    /// Neither a secret of the credential file nor anything shaped like a code or ticket.
    static void ExpectNoSecretIn(const std::string& where, const std::string& text,
                                 const engine::json::Value& creds) {
        SCOPED_TRACE(where);
        // Forty or more lower-case hex digits in a row: a 64-digit token is caught, while a
        // 32-digit id may appear.
        static const std::regex token("[0-9a-f]{40,}");
        EXPECT_FALSE(std::regex_search(text, token)) << text;
        for (const auto& [key, value] : creds.items())
            EXPECT_EQ(text.find(value.get<std::string>()), std::string::npos);
    }

    // Declared before the server, whose initialiser needs the path. Destruction runs in reverse,
    // so the process is stopped before its folder goes.
    engine::TempFolder folder;
    testing_support::BackendProcess server{folder.Path()};
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(AccountE2ETest, TheSettingsSignInMakesOneAccountAndLaterStartsAndDevicesLogInSilently) {
    const fs::path first = folder / "first";
    // Created ahead of the first boot, so that the capture spans all three starts.
    engine::LogCapture log;
    Boot(first);
    game::LoginManager* login = game::LoginManager::Instance();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->LoggedInAccounts().empty());
    EXPECT_FALSE(game::BackendManager::IsLoggedIn());

    OpenSettingsAndTapAccount();
    // No frame is stepped between the tap and this check: the overlay has to be up at once, and
    // gone again when the toast shows.
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(RunUntil([&] { return HasToast("Login Successssssssssssss!!!!"); })) << server.Log();
    EXPECT_FALSE(OverlayShown());
    const std::string player = game::BackendManager::BackendId();
    EXPECT_FALSE(player.empty());
    const std::string afterSignIn = server.Log();
    EXPECT_NE(afterSignIn.find("POST /v1/platform/register 200"), std::string::npos) << afterSignIn;
    EXPECT_NE(afterSignIn.find("POST /v1/login/platform 200"), std::string::npos);

    struct stat info {};
    ASSERT_EQ(::stat((first / "credentials.json").c_str(), &info), 0);
    // The mask drops the file-type bits: a regular file of mode 0100600 gives 0600, readable and
    // writable by its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const engine::json::Value creds = Credentials(first);
    ExpectNoSecretIn("preferences", PrefsDump(), creds);

    // The next start signs in silently with a fresh code and finds the same account.
    Boot(first);
    ASSERT_TRUE(RunUntil([] { return game::BackendManager::IsLoggedIn(); }));
    EXPECT_EQ(game::BackendManager::BackendId(), player);
    EXPECT_EQ(game::LoginManager::Instance()->LoggedInAccounts(),
              std::vector<game::LoginType>{game::LoginType::Platform});

    // Another device of the same platform player: the credential file copied to a new data folder.
    const fs::path second = folder / "second";
    fs::create_directories(second);
    // Copied before the boot, so the second device has the credentials from its first frame but
    // none of the first one's preferences.
    fs::copy_file(first / "credentials.json", second / "credentials.json");
    Boot(second);
    ASSERT_TRUE(RunUntil([] { return game::BackendManager::IsLoggedIn(); }));
    EXPECT_EQ(game::BackendManager::BackendId(), player);
    ExpectNoSecretIn("preferences", PrefsDump(), creds);
    // Ends the game before the logs are read, so no further request of its can add to them.
    harness.reset();

    const std::string serverLog = server.Log();
    size_t registered = 0;
    // Counts matches by resuming one character past the last hit. Three starts signed in, yet only
    // the first may have registered, so the count is 1.
    for (size_t at = serverLog.find("/v1/platform/register 200"); at != std::string::npos;
         at = serverLog.find("/v1/platform/register 200", at + 1))
        ++registered;
    EXPECT_EQ(registered, 1u);
    ExpectNoSecretIn("game log", LogText(log), creds);
    ExpectNoSecretIn("server log", serverLog, creds);
}

TEST_F(AccountE2ETest, AUsedCodeIsRefusedWhenReplayed) {
    const fs::path data = folder / "data";
    Boot(data);
    OpenSettingsAndTapAccount();
    ASSERT_TRUE(RunUntil([] { return game::BackendManager::IsLoggedIn(); }));
    harness.reset();
    // The account is JSON text stored as a string inside the JSON file, hence the second parse.
    // The resulting object is itself the body of the code request.
    const engine::json::Value account =
        engine::json::Parse(Credentials(data)["platformAccount"].get<std::string>());

    httplib::Client client("127.0.0.1", server.Port());
    auto code = client.Post("/v1/platform/code", engine::json::Dump(account), "application/json");
    ASSERT_TRUE(code);
    ASSERT_EQ(code->status, 200);
    // Built once and posted twice, so the two logins are identical and only the spent code can
    // explain 200 and then 401.
    const std::string body =
        engine::json::Dump({{"titleId", "bloomvale"},
                            {"serverCode", engine::json::Parse(code->body)["serverCode"]},
                            {"createAccount", true}});
    auto used = client.Post("/v1/login/platform", body, "application/json");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->status, 200);
    auto replay = client.Post("/v1/login/platform", body, "application/json");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 401);
    EXPECT_EQ(engine::json::Parse(replay->body)["error"], "InvalidCode");
}

TEST_F(AccountE2ETest, BadRequestsGetErrorAnswersAndTheServerGoesOn) {
    httplib::Client client("127.0.0.1", server.Port());
    // The first three bodies are malformed, an array where an object is due, and a number where
    // text is due. The large body is 3 * 1024 * 1024 = 3145728 spaces, which is not JSON either:
    // 413 instead of 400 shows that its size is judged before its content.
    struct Case {
        const char* path;
        std::string body;
        httplib::Headers headers;
        int status;
    } cases[] = {
        {"/v1/login/platform", "{not json", {}, 400},
        {"/v1/login/custom", "[1,2]", {}, 400},
        {"/v1/login/custom", R"({"titleId":7,"customId":"a","secret":"b"})", {}, 400},
        {"/v1/userdata/update", R"({"data":{"k":"v"}})", {}, 401},
        {"/v1/userdata/update", R"({"data":{"k":"v"}})", {{"X-Session-Ticket", "forged"}}, 401},
        {"/v1/platform/code", R"({"platformId":"x","secret":"y"})", {}, 401},
        {"/v1/login/platform", std::string(3 * 1024 * 1024, ' '), {}, 413},
        {"/v1/no/such/route", "{}", {}, 404},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, or a failure would print the whole three-megabyte body.
        SCOPED_TRACE(c.path + std::string(" ") + c.body.substr(0, 40));
        auto answer = client.Post(c.path, c.headers, c.body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
    }
    auto health = client.Get("/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    // A refused ticket must not reach the log either.
    EXPECT_EQ(server.Log().find("forged"), std::string::npos);
}

TEST_F(AccountE2ETest, AServerThatStopsAnsweringFailsTheSettingsLoginWithinTheTimeOut) {
    auto client = std::make_shared<HookedClient>();
    // Pause stops the process without closing its sockets, so the login that follows the code
    // hangs instead of being refused, which is the case the time-out exists for.
    client->beforeCodeAnswer = [this] { server.Pause(); };
    engine::Http::Use(client);
    Boot(folder / "data");
    OpenSettingsAndTapAccount();
    // Taken after the helper returns, so the second spent opening the settings is not counted.
    const Clock::time_point tapped = Clock::now();
    // Waits longer than the 15 seconds allowed below: a toast after 18 seconds still ends the wait
    // and is reported with its measured time, not as a missing toast.
    ASSERT_TRUE(RunUntil([&] { return HasToast("Bloomvale Cloud LogIn Fail Tryagain Leter!"); }, 30));
    const double seconds = std::chrono::duration<double>(Clock::now() - tapped).count();
    EXPECT_LT(seconds, 15.0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(game::BackendManager::IsLoggedIn());
    harness.reset();
    // Woken only once the game is gone, so a late answer has no game left to reach.
    server.Resume();
}

}  // namespace
