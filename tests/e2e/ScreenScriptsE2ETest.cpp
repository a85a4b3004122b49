#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

/// The scripts of tests/scripts that show the player-facing screens, each run
/// through the real program on a data folder of its own; their screenshots
/// stay in that folder for a look, and their tree dumps are checked here.
class ScreenScriptsE2ETest : public ::testing::Test {
protected:
    /// Runs the script through the binary; the status, and the log in `log`.
    int RunScript(const std::string& name, const std::string& extra = "") {
        fs::path script = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / name;
        EXPECT_TRUE(fs::exists(script)) << script;
        std::string command =
            "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY + "' --headless --script '" +
            script.string() + "' --data-dir save --content '" + BLOOMVALE_SOURCE_CONTENT +
            "' --seed 5 --clock 2024-05-01T08:00:00Z " +
            (extra.empty() ? "--settings '" + WriteNoTutorialSettings(data.Path()) + "'" : extra) +
            " > run.log 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(data / "run.log");
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status;
    }

    /// Whether the tree dump lists the object at path as active.
    bool ActiveInTree(const std::string& file, const std::string& path) {
        std::ifstream in(data / file);
        engine::json::Value tree = engine::json::Parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        for (const engine::json::Value& item : tree["objects"])
            if (item["path"] == path) return item["active"].get<bool>();
        return false;
    }

    std::string Tail() const { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

    void ExpectShots(std::initializer_list<const char*> shots) {
        for (const char* shot : shots) {
            SCOPED_TRACE(shot);
            ASSERT_TRUE(fs::exists(data / shot));
            EXPECT_GT(fs::file_size(data / shot), 1000u);
        }
    }

    /// BLOOMVALE_SHOTS=DIR keeps each test's screenshots, dumps and log there for a look.
    void TearDown() override {
        const char* keep = std::getenv("BLOOMVALE_SHOTS");
        if (keep == nullptr) return;
        fs::path into = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(into);
        for (const fs::directory_entry& entry : fs::directory_iterator(data.Path()))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), into / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }

    engine::TempFolder data;
    std::string log;
};

/// Plays the game in-process on data/save up to a saved state: the board seen
/// once, then experience level 2 and no energy.
void PrepareOutOfEnergy(const fs::path& save) {
    engine::RunnerOptions options;
    options.headless = true;
    options.dataDir = save.string();
    options.contentDir = BLOOMVALE_SOURCE_CONTENT;
    game::GameSettings::Use(NoTutorialSettings());
    engine::SceneManager::ClearRegistry();
    game::StartupScene::Register();
    {
        engine::Harness harness(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed to the terms
        harness.Start(game::SceneManager::kStartUpScene);
        harness.RunGameSeconds(8.0);
        // The board once: its first entry pays the starting grants.
        ASSERT_TRUE(harness
                        .Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})",
                              R"({"op":"wait","seconds":4})"})
                        .ok);
        game::DataManager* wallet = game::DataManager::Instance();
        ASSERT_NE(wallet, nullptr);
        wallet->AddRewardValue(game::CurrencyConstants::XP_LEVEL, 1, true);  // the energy "+" opens at 2
        wallet->SubtractRewardValue(game::CurrencyConstants::ENERGY,
                                    wallet->GetRewardValue(game::CurrencyConstants::ENERGY), true);
        harness.RunGameSeconds(1.0);
    }
    engine::SceneManager::ClearRegistry();
}

TEST_F(ScreenScriptsE2ETest, OutOfEnergyATapOnTheSourceAndTheEnergyPlusOpenThePurchasePopup) {
    PrepareOutOfEnergy(data / "save");
    ASSERT_EQ(RunScript("energy-out.jsonl"), 0) << Tail();
    ExpectShots({"energy-countdown.png", "energy-out-popup.png", "energy-plus-popup.png"});
    EXPECT_TRUE(ActiveInTree("energy-out-tree.json", "GameplayCanvas/EnergyPurchaseView"));
    EXPECT_TRUE(ActiveInTree("energy-out-tree.json", "TopBarCanvas/TopBar/Energy/Timer"));
    EXPECT_TRUE(ActiveInTree("energy-plus-tree.json", "GameplayCanvas/EnergyPurchaseView"));
}

/// How many lines of the analytics file carry the event with this placement.
int CountEvents(const fs::path& file, const std::string& event, const std::string& placement) {
    std::ifstream in(file);
    int count = 0;
    for (std::string text; std::getline(in, text);) {
        engine::json::Value line = engine::json::Parse(text);
        if (line.value("event", "") == event && line.contains("parameters") &&
            line["parameters"].value("Placement", "") == placement)
            ++count;
    }
    return count;
}

TEST_F(ScreenScriptsE2ETest, OutOfEnergyAnAdClosedEarlyPaysNothingAndOneWatchedToItsRewardPays) {
    PrepareOutOfEnergy(data / "save");
    ASSERT_EQ(RunScript("rewarded-ads.jsonl"), 0) << Tail();
    ExpectShots(
        {"ad-energy-popup.png", "ad-playing.png", "ad-closed-early.png", "ad-rewarded.png", "ad-paid.png"});
    EXPECT_TRUE(ActiveInTree("ad-playing-tree.json", "AdOverlayCanvas/SimulatedAd"));
    EXPECT_FALSE(ActiveInTree("ad-paid-tree.json", "AdOverlayCanvas/SimulatedAd"));
    EXPECT_FALSE(ActiveInTree("ad-paid-tree.json", "GameplayCanvas/EnergyPurchaseView"));  // paid and closed
    const fs::path events = data / "save/analytics-events.jsonl";
    EXPECT_EQ(CountEvents(events, "Rewarded_Ad_Requested", "EnergyPurchase"), 2) << Tail();
    EXPECT_EQ(CountEvents(events, "Rewarded_Ad_Completed", "EnergyPurchase"), 1) << Tail();  // the second
}

TEST_F(ScreenScriptsE2ETest, AnOptionalUpdateStandsOverTheLoadingScreenAndLaterLeadsOnToTheTermsAndHome) {
    std::ofstream(data / "remote.json")
        << R"({"applicationupdateconfig":{"isEnable":true,"latestVersion":99,"minimumRequiredVersion":1}})";
    std::ofstream(data / "settings.json")
        << R"({"tutorials":false,"remoteConfigSource":")" << (data / "remote.json").string() << R"("})";
    ASSERT_EQ(RunScript("update-later.jsonl", "--settings settings.json"), 0) << Tail();
    ExpectShots({"update-prompt.png", "update-later-terms.png", "update-later-home.png"});
    EXPECT_TRUE(ActiveInTree("update-prompt-tree.json", "UpdateCanvas/ApplicationUpdateView"));
    EXPECT_TRUE(ActiveInTree("update-prompt-tree.json", "GlobalCanvas/LoadingView"));
    EXPECT_TRUE(ActiveInTree("update-later-tree.json", "GameplayCanvas/HomePanel"));
}

TEST_F(ScreenScriptsE2ETest, AForcedUpdateHoldsOnThePromptWithItsUpdateButton) {
    std::ofstream(data / "remote.json")
        << R"({"applicationupdateconfig":{"isEnable":true,"latestVersion":99,"minimumRequiredVersion":99}})";
    std::ofstream(data / "settings.json")
        << R"({"tutorials":false,"remoteConfigSource":")" << (data / "remote.json").string() << R"("})";
    ASSERT_EQ(RunScript("update-forced.jsonl", "--settings settings.json"), 0) << Tail();
    ExpectShots({"update-forced.png"});
    EXPECT_TRUE(
        ActiveInTree("update-forced-tree.json", "UpdateCanvas/ApplicationUpdateView/Panel/UpdateNow"));
    EXPECT_FALSE(
        ActiveInTree("update-forced-tree.json", "UpdateCanvas/ApplicationUpdateView/Panel/UpdateLater"));
    EXPECT_FALSE(ActiveInTree("update-forced-tree.json", "GameplayCanvas/HomePanel"));
}

TEST_F(ScreenScriptsE2ETest, TapsUnderTheLevelUpPopupChangeNothing) {
    ASSERT_EQ(RunScript("level-up-modal.jsonl"), 0) << Tail();
    ExpectShots({"xp-ring.png", "xp-progress.png", "level-up.png", "level-up-collected.png"});
    EXPECT_TRUE(ActiveInTree("level-up-tree.json", "GameplayCanvas/XpLevelCompleteView"));
    std::ifstream before(data / "level-up-before.json");
    std::ifstream after(data / "level-up-after.json");
    std::string saved((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    std::string now((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved, now) << "a tap under the popup reached the board";
}

}  // namespace
