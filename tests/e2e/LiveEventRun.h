#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

/// The whole game in-process, on a Wednesday morning unless the test moves
/// the clock, with live events switched on by the remote configuration: the
/// texts given (a config key and its JSON text each, e.g. "balloonriseconfig"),
/// read from a file as a fetched remote text; restarted without them when a
/// test asks for the events off. A fixture base for the live events' runs.
class LiveEventRun : public ::testing::Test {
protected:
    explicit LiveEventRun(engine::json::Value eventTexts) : eventTexts_(std::move(eventTexts)) {}
    ~LiveEventRun() override { Stop(); }

    /// A new start of the game on the saved data, as a new process.
    void Start(bool eventsOn = true) {
        Stop();
        engine::json::Value remote = {{"consentconfig", R"({"canShowConsent": false})"}};
        if (eventsOn)
            for (const auto& [key, text] : eventTexts_.items())
                remote[key] = text;
        std::ofstream(data / "remote.json") << engine::json::Dump(remote);
        game::GameSettings settings = NoTutorialSettings();
        settings.remoteConfigSource = (data / "remote.json").string();
        game::GameSettings::Use(settings);
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.keepAspectWidth =
            540;  // the portrait layout, letterboxed at wider sizes, as the program does
        options.keepAspectHeight = 960;
        options.seed = 4;
        options.clock = clock;
        engine::SceneManager::ClearRegistry();
        engine::RemoteConfigService::Use(nullptr);  // a new process keeps no fetched texts
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        harness->Start(game::SceneManager::kStartUpScene);
        harness->RunGameSeconds(8.0);
    }
    void Stop() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        engine::ScriptResult result = harness->Run({R"({"op":"tap","path":")" + path + R"("})"});
        ASSERT_TRUE(result.ok) << result.message;
    }
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 10.0) {
        for (double waited = 0; waited < maxSeconds; waited += 0.1) {
            if (pred()) return true;
            harness->RunGameSeconds(0.1);
        }
        return pred();
    }
    void LeaveBoard() {
        // Flights in the air hold every tap until they land.
        ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() == 0; }, 5.0));
        ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }));
        harness->RunGameSeconds(0.5);
        Tap("CoreGameplay/BoardCanvas/GameplayView/BackButton");
        ASSERT_TRUE(RunUntil([] { return game::BoardManager::Instance() == nullptr; }));
        harness->RunGameSeconds(2.0);
    }
    void EnterFromHome() {
        ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }));
        // The story's task popup may stand over the home after a board visit.
        harness->RunGameSeconds(1.0);
        if (game::TaskView* tasks = game::GameplayUIManager::TryGetView<game::TaskView>())
            if (tasks->IsActive()) tasks->HideView();
        harness->RunGameSeconds(1.0);
        Tap("GameplayCanvas/HomePanel/PlayButton");
        ASSERT_TRUE(RunUntil([] { return game::BoardManager::Instance() != nullptr; }));
        harness->RunGameSeconds(2.0);
    }
    /// Takes the rewards view's claim once it shows, and waits for it to close.
    void Claim() {
        ASSERT_TRUE(RunUntil([&] { return Active(kClaim); }, 5.0));
        harness->RunGameSeconds(1.0);
        Tap(kClaim);
        ASSERT_TRUE(RunUntil([] { return !RewardViewOpen(); }, 5.0));
        harness->RunGameSeconds(0.5);
    }

    static std::vector<game::Cell*> EmptyCells() {
        std::vector<game::Cell*> cells;
        for (const game::Row& row : game::BoardManager::Instance()->AllCellList())
            for (const engine::Weak<game::Cell>& entry : row.cellList)
                if (game::Cell* cell = entry.Get(); cell != nullptr && cell->IsEmpty()) cells.push_back(cell);
        return cells;
    }
    static int OnBoard(const std::string& itemId) {
        int count = 0;
        for (const game::Row& row : game::BoardManager::Instance()->AllCellList())
            for (const engine::Weak<game::Cell>& entry : row.cellList) {
                game::BaseItem* item = entry.Get() != nullptr ? entry.Get()->GetBaseItem() : nullptr;
                if (item != nullptr && item->ItemId() == itemId) ++count;
            }
        return count;
    }
    static game::CharacterDataHandler& Gifts() {
        return *game::DataManager::Instance()->GetDataHandler<game::CharacterDataHandler>();
    }
    static game::BaseItem* Place(const std::string& itemId, game::Cell& cell) {
        game::BoardManager::Instance()->GenerateItemAtCellWithoutAnimation(itemId, cell);
        return cell.GetBaseItem();
    }
    static bool RewardViewOpen() {
        game::CommonRewardView* view = game::GameplayUIManager::TryGetView<game::CommonRewardView>();
        return view != nullptr && view->IsActive();
    }
    static int RewardSlots() {
        game::CommonRewardView* view = game::GameplayUIManager::TryGetView<game::CommonRewardView>();
        return view != nullptr && view->IsActive() ? view->ShownSlotCount() : 0;
    }

    static constexpr const char* kClaim = "GameplayCanvas/CommonRewardCanvas/CommonRewardView/Claim";

    engine::LogCapture log;
    engine::TempFolder data;
    std::string clock = "2024-05-01T08:00:00Z";  // a Wednesday
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;

private:
    engine::json::Value eventTexts_;
};

/// A live event's scripts through the real program on one data folder, the
/// remote configuration (the texts given, after the consent's) served by a
/// static server on loopback, read by the settings file every run passes.
class LiveEventScriptRun : public ::testing::Test {
protected:
    explicit LiveEventScriptRun(engine::json::Value eventTexts) : eventTexts_(std::move(eventTexts)) {}

    /// Serves the remote texts (again, after the server was put down).
    void ServeRemote() {
        server = std::make_unique<testing_support::LocalPackServer>();
        engine::json::Value remote = {{"consentconfig", R"({"canShowConsent": false})"}};
        for (const auto& [key, text] : eventTexts_.items())
            remote[key] = text;
        server->Put("remote.json", engine::json::Dump(remote));
        std::ofstream(data / "settings.json") << engine::json::Dump(engine::json::Value{
            {"tutorials", false}, {"remoteConfigSource", server->Base() + "/remote.json"}});
    }

    /// Runs the script; every screen its tree dumps caught must be whole.
    ScriptRun Run(const std::string& script, const std::string& clock) {
        ScriptRun run = RunScript(script, data.Path(), 5, clock,
                                  "--settings '" + (data / "settings.json").string() + "'");
        screen_checks::ExpectEveryDumpWhole(data.Path());
        return run;
    }

    engine::json::Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    /// Whether the object at path of a tree dump is active itself; false when the dump has none.
    bool ActiveInTree(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    std::string TextInTree(const std::string& file, const std::string& path) {
        return script_dumps::Text(Json(file), path);
    }
    bool ActiveEndingIn(const std::string& file, const std::string& tail) {
        return testing_support::ActiveEndingIn(data / file, tail);
    }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;

private:
    engine::json::Value eventTexts_;
};
