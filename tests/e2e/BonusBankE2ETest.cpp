/*
 * Plays the gem bank's popup through its stages by starting the whole game on a hand-written bank
 * record and reading the screen and the stored record back. The fixture holds the start back,
 * because the clock option and the remote config file must be in place first. Each test builds a
 * record with Cycle and hands it to Start, which saves it and runs the game up to the home. Taps
 * and spent energy then move the bank on, each followed by a second of game time. Tests that need
 * two starting states drop the harness between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/Log.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/Records/BonusBankPlayerData.h"
#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kView = "GameplayCanvas/BonusBankView";
constexpr const char* kConfirm = "GameplayCanvas/ConfirmationView";
constexpr const char* kInfo = "GameplayCanvas/BonusBankInfoPopup";
constexpr const char* kButton = "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/BonusBankButton";
constexpr const char* kClock = "2024-05-02T08:00:00Z";

// One stage's settings: how much the bank holds, and a task that pays 10 gems for each single step
// of progress.
Value Trade(int capacity) {
    return {{"maxRewardCount", capacity},
            {"taskConfigData",
             {{"taskID", 6},
              {"taskTotalProgress", 1},
              {"rewardPlayerData", {{"rewardId", "Gem"}, {"quantity", 10}}}}}};
}

/// The gem bank's popup in the whole game, started on a level-10 save whose
/// bank record the test writes (the day's calendar already taken), with a
/// remote bank of a free stage of 20 and bought stages of 500, 10 gems for
/// each energy spent and a 72-hour window.
class BonusBankE2ETest : public GameRun {
protected:
    BonusBankE2ETest() : GameRun(NotStarted{}) {
        options.clock = kClock;
        Value bank = {{"isBonusBankEnabled", true},
                      {"unlockLevel", 10},
                      {"claimTime", 72},
                      {"freeRewardData", Trade(20)},
                      {"iapRewardData", Trade(500)}};
        // The bank goes in as JSON text inside the outer JSON, so it is dumped twice. The stream
        // is a temporary, closed at the end of the statement, so the file is complete before a
        // test starts the game.
        std::ofstream(data / "remote.json")
            << engine::json::Dump(Value{{"bonusbankconfig", engine::json::Dump(bank)}});
    }
    /// A bank record: capacity, collected, its stage, and a window end hours from the clock (none: filling).
    static game::BonusBankPlayerData Cycle(int capacity, int collected, bool bought, double windowHours = 0) {
        game::BonusBankPlayerData record;
        record.isFirstRewardClaimed = bought;
        record.maxRewardCount = capacity;
        record.collectedRewardCount = collected;
        // The record carries its own running task of 10 gems per step, the same rate as the remote
        // config.
        record.taskPlayerData =
            game::TaskPlayerData{game::TaskID::EnergySpend, game::TaskState::Running, 1, 0, {"Gem", 10}};
        // The date repeats kClock and must change with it. 10 hours gives a window open until
        // 18:00, -1 one that closed at 07:00, and 0 leaves the end time at its default.
        if (windowHours != 0) record.endTime = engine::DateTime(2024, 5, 2, 8, 0, 0).AddHours(windowHours);
        record.CanShowPopup = collected >= capacity;
        return record;
    }
    /// A start on the saved record, up to the home taking taps (and any popup the bank opened).
    void Start(const game::BonusBankPlayerData& record) {
        // The settings are put in use before Boot, so that the game comes up with the remote file
        // as its config source.
        game::GameSettings settings = NoTutorialSettings();
        settings.remoteConfigSource = (data / "remote.json").string();
        game::GameSettings::Use(settings);
        Boot(true, [&record] {
            // The currencies are a JSON string within the JSON record. XP Level 10 just meets the
            // bank's unlock level of 10.
            engine::Prefs::SetString(
                "CurrencyDataManager",
                engine::json::Dump(Value{{"Currency", R"({"Gem":{"value":40},"XP Level":{"value":10}})"}}));
            engine::Prefs::SetString(game::PrefsKeys::BONUS_BANK_PLAYER_DATA, engine::json::Write(record));
            StoreDailyRewardClaimedOn(*engine::Prefs::Current(), kClock);  // no calendar ahead of the bank
        });
        harness->RunGameSeconds(9.0);
    }
    // A missing object or one without a text gives an empty string, so a wrong path shows up as a
    // failed comparison instead of a crash.
    std::string Text(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "";
    }
    void Tap(const std::string& path) {
        engine::ScriptResult result = harness->Run({R"({"op":"tap","path":")" + path + R"("})"});
        ASSERT_TRUE(result.ok) << path << ": " << result.message;
        harness->RunGameSeconds(1.0);
    }
    // Returns -1 when the bar cannot be found, a value that none of the expected fills can match.
    float Fill() {
        engine::GameObject* fill =
            harness->world().FindByPath(std::string(kView) + "/Panel/ProgressBar/ProgressBar/Fill");
        game::UIPerfectFill* bar = fill != nullptr ? fill->GetComponent<game::UIPerfectFill>() : nullptr;
        return bar != nullptr ? bar->fill : -1.0f;
    }
    // Reports the energy straight to the task engine, with no play on the board. One energy adds
    // 10 gems to the bank, so 70 becomes 80. Without an engine instance only the second of game
    // time passes.
    void Spend(int energy) {
        game::BaseTaskTriggerData trigger;
        trigger.value = energy;
        if (game::TaskEngine* bus = game::TaskEngine::Instance())
            bus->InvokeAction(game::TaskID::EnergySpend, trigger);
        harness->RunGameSeconds(1.0);
    }
    // Reads the record back from the preferences, so the tests check what was saved and not what
    // the popup shows.
    game::BonusBankPlayerData Stored() {
        return engine::json::Read<game::BonusBankPlayerData>(
            engine::Prefs::GetString(game::PrefsKeys::BONUS_BANK_PLAYER_DATA));
    }
    // A top bar that does not exist counts as not shown.
    bool TopBarShown() {
        game::TopBar* bar = game::GameplayUIManager::TryGetView<game::TopBar>();
        return bar != nullptr && bar->IsActive();
    }
};

TEST_F(BonusBankE2ETest, TheBarGivesTheFreeStageAFifthAndABegunBoughtStageAtLeastThreeTenths) {
    Start(Cycle(20, 20, false));
    ASSERT_TRUE(Active(kView));  // full and free: it opened by itself
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    EXPECT_TRUE(Active(std::string(kView) + "/Panel/FreeClaimButton"));
    EXPECT_FALSE(Active(std::string(kView) + "/Panel/CloseButton"));
    // Ends the first run; the next Start writes its own record over the one this run left behind.
    harness.reset();

    Start(Cycle(500, 40, true));
    EXPECT_FALSE(Active(kView));
    Tap(kButton);
    ASSERT_TRUE(Active(kView));
    // The 0.264 matches a fifth for the free stage plus the bought share of the rest: 0.2 + 0.8 *
    // 40 / 500.
    EXPECT_FLOAT_EQ(Fill(), 0.3f);  // 0.264 raised to the least a begun bought bar shows
    EXPECT_EQ(Text(std::string(kView) + "/Panel/Suggestion"), game::BonusBankView::POST_FREE_CLAIM);
    EXPECT_TRUE(Active(std::string(kView) + "/Panel/OkButton"));
}

TEST_F(BonusBankE2ETest, AFullBoughtBankItOpenedAsksOnceBeforeItLetsThePlayerGo) {
    // Full, with 10 hours of the window left, so the offer still stands and closing it can be
    // questioned.
    Start(Cycle(500, 500, true, 10));
    ASSERT_TRUE(Active(kView));
    EXPECT_EQ(Text(std::string(kView) + "/Panel/Suggestion"), game::BonusBankView::ON_FULL);
    Tap(std::string(kView) + "/Panel/CloseButton");
    ASSERT_TRUE(Active(kConfirm));
    EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/Title"), "Exclusive deal alert!");
    EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/Info"), "This chic bag won't last forever!");
    EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/ConfirmButton/Label"), "Give up");
    EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/CancelButton/Label"), "Rethink");
    // Cancelling the question returns to the bank. It has then been asked once, so the second
    // close goes through without it.
    Tap(std::string(kConfirm) + "/Panel/CancelButton");
    EXPECT_FALSE(Active(kConfirm));
    EXPECT_TRUE(Active(kView));
    Tap(std::string(kView) + "/Panel/CloseButton");
    EXPECT_FALSE(Active(kConfirm));
    EXPECT_FALSE(Active(kView));
    EXPECT_TRUE(Stored().collectedRewardCount == 500);  // closing buys nothing and ends nothing
}

TEST_F(BonusBankE2ETest, AFullBoughtBankWhoseWindowClosedOpensOnAFreshCycle) {
    // The window ended an hour before the clock, so the full 500 are gone: the popup offers OK
    // instead of the purchase and the stored count is back at 0.
    Start(Cycle(500, 500, true, -1));
    ASSERT_TRUE(Active(kView));
    EXPECT_EQ(Text(std::string(kView) + "/Panel/Suggestion"), game::BonusBankView::POST_FREE_CLAIM);
    EXPECT_TRUE(Active(std::string(kView) + "/Panel/OkButton"));
    EXPECT_FALSE(Active(std::string(kView) + "/Panel/IapClaimButton"));
    EXPECT_EQ(Stored().collectedRewardCount, 0);
    EXPECT_EQ(Stored().maxRewardCount, 500);

    // The info button: the event information, with the top bar away until it is closed.
    Tap(std::string(kView) + "/Panel/InfoButton");
    EXPECT_TRUE(Active(kInfo));
    EXPECT_FALSE(TopBarShown());
    Tap(std::string(kInfo) + "/Panel/CloseButton");
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Active(kInfo));
    EXPECT_TRUE(TopBarShown());
}

TEST_F(BonusBankE2ETest, TheAlmostFullPopupOpensOncePerRunInBoughtCyclesOnly) {
    Start(Cycle(100, 70, false));
    Spend(1);  // 80 of 100, but the free cycle never warns
    EXPECT_FALSE(Active(kView));
    harness.reset();

    // The same 70 of 100 as before with only the stage changed, so the popup that follows is down
    // to the bank being a bought one.
    Start(Cycle(100, 70, true));
    Spend(1);
    ASSERT_TRUE(Active(kView));
    EXPECT_EQ(Text(std::string(kView) + "/Panel/Suggestion"), game::BonusBankView::ON_ALMOST_FULL);
    Tap(std::string(kView) + "/Panel/CloseButton");
    EXPECT_FALSE(Active(kView));
    Spend(1);  // 90: shown once this run already
    EXPECT_FALSE(Active(kView));
}

}  // namespace
