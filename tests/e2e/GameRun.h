#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

/// Offline settings (local clock, no checks) with the tutorials switched
/// off: what a run that is not about tutorials plays on.
inline game::GameSettings NoTutorialSettings() {
    game::GameSettings settings;
    settings.tutorials = false;
    return settings;
}

/// A settings file of NoTutorialSettings in folder, for runs of the real
/// program (`--settings` with the path it returns).
inline std::string WriteNoTutorialSettings(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "no-tutorials.json";
    if (FILE* out = std::fopen(file.c_str(), "w")) {
        std::fputs("{\"tutorials\": false}\n", out);
        std::fclose(out);
    }
    return file.string();
}

/// The remote configuration a run reads: the consent popup off, then the
/// texts given (a config key and its JSON text each, e.g. "balloonriseconfig").
inline engine::json::Value RemoteTexts(const engine::json::Value& texts) {
    engine::json::Value remote = {{"consentconfig", R"({"canShowConsent": false})"}};
    for (const auto& [key, text] : texts.items())
        remote[key] = text;
    return remote;
}

/// NoTutorialSettings reading the remote configuration from folder/remote.json,
/// written there from RemoteTexts(texts), as a fetched remote text.
inline game::GameSettings RemoteFileSettings(const std::filesystem::path& folder,
                                             const engine::json::Value& texts) {
    std::ofstream(folder / "remote.json") << engine::json::Dump(RemoteTexts(texts));
    game::GameSettings settings = NoTutorialSettings();
    settings.remoteConfigSource = (folder / "remote.json").string();
    return settings;
}

/// Plays the first story task's dialogues through in a running game: taps the
/// opening card and each chat line, confirms the name popup with name, and
/// skips the closing scenes. Returns once no dialogue has shown for 3 s; false
/// when one still shows after maxSeconds.
inline bool PlayFirstTaskDialogues(engine::Harness& harness, const std::string& name = "Robin",
                                   double maxSeconds = 40.0) {
    auto active = [&harness](const std::string& path) {
        engine::GameObject* object = harness.world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    };
    auto tap = [&harness](const std::string& path) {
        return harness.Run({R"({"op":"tap","path":")" + path + R"("})"}).ok;
    };
    const std::string view = "GameplayCanvas/DialogueView";
    const std::string popup = "GameplayCanvas/PlayerNameInputView";
    double quiet = 0.0;
    for (double waited = 0.0; waited < maxSeconds && quiet < 3.0; waited += 0.25) {
        harness.RunGameSeconds(0.25);
        if (active(popup)) {
            tap(popup + "/Panel/InputField");
            harness.Run({R"({"op":"text","value":")" + name + R"("})", R"({"op":"frames","count":2})"});
            tap(popup + "/Panel/OkayButton");
        } else if (active(view + "/DialogueBlackPanel")) {
            tap(view + "/DialogueBlackPanel");
        } else if (active(view + "/DialogueChatPanel")) {
            tap(view + "/DialogueChatPanel");
        } else if (active(view + "/SkipButton")) {
            tap(view + "/SkipButton");
        }
        quiet = active(view) || active(popup) ? 0.0 : quiet + 0.25;
    }
    return quiet >= 3.0;
}

/// The whole game, headless at the runner's size, started from an empty data
/// folder with the shipped content and offline settings (local clock, no
/// checks), on an install that has agreed to the terms unless told otherwise,
/// its tutorials off unless the test asks for them. A fixture base for the
/// end-to-end tests; one game at a time, started again
/// by Boot as a new process on the same data folder.
///
/// A run must log no error: every error line fails the test, unless the test
/// said it expects a line holding that text (ExpectError) before the end.
class GameRun : public ::testing::Test {
protected:
    /// Started at once, offline, with the tutorials off unless asked for.
    explicit GameRun(bool agreedToTerms = true, bool tutorials = false) : GameRun(NotStarted{}) {
        game::GameSettings::Use(tutorials ? game::GameSettings{} : NoTutorialSettings());
        Boot(agreedToTerms);
    }
    /// Not started yet: the test sets its settings, options and saved data first, then boots.
    struct NotStarted {};
    explicit GameRun(NotStarted) {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.keepAspectWidth =
            540;  // the portrait layout, letterboxed at wider sizes, as the program does
        options.keepAspectHeight = 960;
    }
    ~GameRun() override { Stop(); }

    void TearDown() override {
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level != engine::LogLevel::Error) continue;
            bool expected = false;
            for (const std::string& part : expectedErrors)
                expected = expected || entry.text.find(part) != std::string::npos;
            if (!expected) ADD_FAILURE() << "unexpected error line: " << entry.text;
        }
    }

    /// A start of the game on the data folder as it stands, as a new process
    /// (an earlier run is put down first), with the settings in use and the
    /// options as the test left them. save, when given, writes what the start
    /// finds in the preference store before the first frame.
    void Boot(bool agreedToTerms = true, const std::function<void()>& save = {}) {
        Stop();
        engine::RemoteConfigService::Use(nullptr);  // a new process keeps no fetched texts
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        if (agreedToTerms) engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        if (save) save();
        harness->Start(game::SceneManager::kStartUpScene);
    }
    /// Puts the running game down, as a killed process.
    void Stop() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    /// Error lines holding part are part of what the test plays through.
    void ExpectError(std::string part) { expectedErrors.push_back(std::move(part)); }

    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    /// A script tap on the active object at path; the step must run.
    void TapPath(const std::string& path) {
        engine::ScriptResult result = harness->Run({R"({"op":"tap","path":")" + path + R"("})"});
        ASSERT_TRUE(result.ok) << result.message;
    }
    /// Taps the serve button of the first order card that shows one; false when none does.
    bool TapAServe() {
        engine::GameObject* cards = harness->world().FindByPath("CoreGameplay/Canvas/GameOrdersView/Cards");
        if (cards == nullptr) return false;
        for (engine::GameObject* card : cards->Children()) {
            engine::GameObject* serve = card->Find("Serve");
            if (serve == nullptr || !serve->activeInHierarchy()) continue;
            engine::ObjectView view = harness->Inspect(*serve);
            if (!view.rect) continue;
            harness->Tap(view.rect->Centre());
            return true;
        }
        return false;
    }
    /// Game seconds, step at a time, until pred holds.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 15.0, double step = 0.1) {
        for (double waited = 0; waited < maxSeconds; waited += step) {
            if (pred()) return true;
            harness->RunGameSeconds(step);
        }
        return pred();
    }

    /// From the home into the board by Play, once the home takes taps.
    void EnterBoard() {
        ASSERT_TRUE(RunUntil([&] { return Active(kPlayButton); }));
        harness->RunGameSeconds(1.0);  // the home ignores taps at first
        TapPath(kPlayButton);
        ASSERT_TRUE(RunUntil([] { return game::BoardManager::Instance() != nullptr; }));
        harness->RunGameSeconds(2.0);
    }
    /// The same past the story's task popup a board visit may leave over the home.
    void EnterFromHome() {
        ASSERT_TRUE(RunUntil([&] { return Active(kPlayButton); }));
        harness->RunGameSeconds(1.0);
        if (game::TaskView* tasks = game::GameplayUIManager::TryGetView<game::TaskView>())
            if (tasks->IsActive()) tasks->HideView();
        EnterBoard();
    }
    /// From the board back to the home by its back button.
    void LeaveBoard() {
        // Flights in the air hold every tap until they land.
        ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() == 0; }, 5.0));
        ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }));
        harness->RunGameSeconds(0.5);
        TapPath("CoreGameplay/BoardCanvas/GameplayView/BackButton");
        ASSERT_TRUE(RunUntil([] { return game::BoardManager::Instance() == nullptr; }));
        harness->RunGameSeconds(2.0);
    }
    /// Takes the rewards view's claim once it shows, and waits for it to close.
    void Claim() {
        ASSERT_TRUE(RunUntil([&] { return Active(kRewardClaim); }, 5.0));
        harness->RunGameSeconds(1.0);
        TapPath(kRewardClaim);
        ASSERT_TRUE(RunUntil([] { return !RewardViewOpen(); }, 5.0));
        harness->RunGameSeconds(0.5);
    }

    /// The starting board's simple items leave: room for drops, and the open orders miss items.
    void ClearSimpleItems() {
        game::BoardManager* board = game::BoardManager::Instance();
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                game::Cell* cell = board->GetSellByRowAndColumn(row, column);
                game::BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
                if (item == nullptr || item->ItemType() != game::ItemType::Simple) continue;
                item->ResetCell();
                item->DestroyItem();
            }
        }
        harness->RunGameSeconds(0.5);
    }
    static std::string CellPath(int row, int column) {
        return "CoreGameplay/BoardParent/Board/Cell_" + std::to_string(row) + "_" + std::to_string(column);
    }
    static std::vector<game::Cell*> EmptyCells() {
        std::vector<game::Cell*> cells;
        for (const game::Row& row : game::BoardManager::Instance()->AllCellList())
            for (const engine::Weak<game::Cell>& entry : row.cellList)
                if (game::Cell* cell = entry.Get(); cell != nullptr && cell->IsEmpty()) cells.push_back(cell);
        return cells;
    }
    /// How many items of the id stand on the board.
    static int OnBoard(const std::string& itemId) {
        int count = 0;
        for (const game::Row& row : game::BoardManager::Instance()->AllCellList())
            for (const engine::Weak<game::Cell>& entry : row.cellList) {
                game::BaseItem* item = entry.Get() != nullptr ? entry.Get()->GetBaseItem() : nullptr;
                if (item != nullptr && item->ItemId() == itemId) ++count;
            }
        return count;
    }
    static game::BaseItem* Place(const std::string& itemId, game::Cell& cell) {
        game::BoardManager::Instance()->GenerateItemAtCellWithoutAnimation(itemId, cell);
        return cell.GetBaseItem();
    }
    static game::CharacterDataHandler& Gifts() {
        return *game::DataManager::Instance()->GetDataHandler<game::CharacterDataHandler>();
    }
    static bool RewardViewOpen() {
        game::CommonRewardView* view = game::GameplayUIManager::TryGetView<game::CommonRewardView>();
        return view != nullptr && view->IsActive();
    }
    static int RewardSlots() {
        game::CommonRewardView* view = game::GameplayUIManager::TryGetView<game::CommonRewardView>();
        return view != nullptr && view->IsActive() ? view->ShownSlotCount() : 0;
    }

    static constexpr const char* kPlayButton = "GameplayCanvas/HomePanel/PlayButton";
    static constexpr const char* kRewardClaim = "GameplayCanvas/CommonRewardCanvas/CommonRewardView/Claim";

    engine::LogCapture log;  // first: it hears the whole run, start-up included
    std::vector<std::string> expectedErrors;
    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

/// What the real program printed and answered on one script.
struct ScriptRun {
    int status = -1;  // as std::system gives it; 0 when the script ran to its end
    std::string log;  // its output, the last 4000 characters
};

/// With BLOOMVALE_SHOTS naming a folder, a run's screenshots are copied
/// there to be looked at; the run's own folder goes with the test.
inline void KeepShots(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const char* keep = std::getenv("BLOOMVALE_SHOTS");
    if (keep == nullptr || *keep == '\0') return;
    std::error_code ignored;
    fs::create_directories(keep, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".png")
            fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(),
                          fs::copy_options::overwrite_existing, ignored);
}

/// Runs the real program headless on tests/scripts/<script> in folder, with
/// the shipped content, a saved game in folder/save, the seed and the fake
/// clock given (and any further flags in extra), and the tutorials off
/// unless asked for (a run whose extra flags bring their own settings file
/// says so in that file); the script's screenshots and dumps land in folder.
inline ScriptRun RunScript(const std::string& script, const std::filesystem::path& folder, int seed,
                           const std::string& clock, const std::string& extra = "", bool tutorials = false) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / script;
    ScriptRun run;
    if (!fs::exists(file)) {
        run.log = "no script " + file.string();
        return run;
    }
    const bool ownSettings = extra.find("--settings") != std::string::npos;
    const std::string command =
        "cd '" + folder.string() + "' && '" + BLOOMVALE_BINARY + "' --headless --script '" + file.string() +
        "' --data-dir save --content '" + BLOOMVALE_SOURCE_CONTENT + "' --seed " + std::to_string(seed) +
        " --clock " + clock +
        (tutorials || ownSettings ? std::string() : " --settings '" + WriteNoTutorialSettings(folder) + "'") +
        " " + extra + " > run.log 2>&1";
    run.status = std::system(command.c_str());
    if (FILE* out = std::fopen((folder / "run.log").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0)
            run.log.append(buffer, n);
        std::fclose(out);
    }
    if (run.log.size() > 4000) run.log = run.log.substr(run.log.size() - 4000);
    KeepShots(folder);
    return run;
}

/// RunScript with the settings file folder/settings.json (as
/// testing_support::ServeRemoteConfig writes it).
inline ScriptRun RunScriptWithSettings(const std::string& script, const std::filesystem::path& folder,
                                       int seed, const std::string& clock) {
    return RunScript(script, folder, seed, clock, "--settings '" + (folder / "settings.json").string() + "'");
}
