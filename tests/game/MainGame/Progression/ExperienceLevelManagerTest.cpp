/*
 * Checks how experience points turn into levels, rewards and a popup. Each test sets points and
 * level in the data manager, calls CheckForLevelUp and follows the order of effects: rewards are
 * paid, the popup is set up, the level is raised, and the callback answers once the popup is
 * claimed. The session's table has thresholds 10, 30 and 60, and levels past its end reuse the
 * last entry. The table tests check loading from content and the field named in an error.
 */
#include "game/MainGame/Progression/ExperienceLevelManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {
namespace {

class ExperienceLevelManagerTest : public ::testing::Test {
protected:
    ExperienceLevelManagerTest() { engine::Prefs::Use(nullptr); }
    // Runs again at the end so that points and levels saved by one test do not reach the next.
    ~ExperienceLevelManagerTest() override { engine::Prefs::Use(nullptr); }

    void SetXp(int points, int level) {
        DataManager::SetExperiencePoint(points);
        DataManager::SetExperienceLevel(level);
    }
    int Amount(const char* id) { return session.wallet().GetRewardValue(id); }

    ProgressionSession session;
};

// Level n is judged by entry n - 1, so level 2 needs 30. Level 7 has no entry and uses 60. At
// INT_MIN that subtraction would overflow, so the level has to be brought up to 1 before it.
TEST_F(ExperienceLevelManagerTest, LevelsUpOnlyFromTheCurrentLevelsThresholdOn) {
    struct Case {
        int points, level;
        bool due;
    } cases[] = {
        {9, 1, false},       {10, 1, true},  // equality levels up
        {29, 2, false},      {30, 2, true},
        {59, 3, false},      {60, 7, true},  // past the table the last threshold holds
        {59, 7, false},                      //
        {10, 0, true},                       // a damaged level below 1 reads as level 1
        {10, INT_MIN, true},                 // ... however far below
        {9, INT_MIN, false}, {60, INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points at level " + std::to_string(c.level));
        SetXp(c.points, c.level);
        EXPECT_EQ(session.levels->IsLevelUpAvailable(), c.due);
        // A due case ends here, because a check would raise the level and leave a popup open for
        // the cases after it.
        if (c.due) continue;
        std::vector<bool> answers;
        session.levels->CheckForLevelUp([&](bool up) { answers.push_back(up); });
        // One false in the list shows that the callback ran exactly once, before the call
        // returned.
        EXPECT_EQ(answers, std::vector<bool>{false});  // at once
        EXPECT_EQ(DataManager::ExperienceLevel(), c.level);
    }
}

TEST_F(ExperienceLevelManagerTest, ALevelUpPaysBeforeThePopupRaisesTheLevelOnceAndAnswersAfterTheClaim) {
    SetXp(10, 1);
    // Stays at -1 if the popup never shows, which keeps that failure apart from a wrong amount.
    int coinsWhenShown = -1;
    session.popup->RegisterOnShowComplete([&] { coinsWhenShown = Amount("Coin"); });
    std::vector<int> heard;
    engine::Subscription listener = ExperienceLevelManager::OnLevelChange.Add([&](int level) {
        heard.push_back(level);
        EXPECT_EQ(DataManager::ExperienceLevel(), level);  // the wallet already holds it
    });
    std::vector<bool> answers;

    session.levels->CheckForLevelUp([&](bool up) { answers.push_back(up); });

    EXPECT_EQ(coinsWhenShown, kCoins + 5);
    EXPECT_EQ(session.popup->Rewards(), (std::vector<RewardData>{{"Coin", 5}}));
    EXPECT_EQ(DataManager::ExperienceLevel(), 2);
    EXPECT_EQ(DataManager::ExperiencePoint(), 10);  // no points taken away
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_TRUE(answers.empty());  // the popup still shows

    session.popup->OnCollectButtonClick();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Amount("Coin"), kCoins + 5);  // the claim only hides
}

// With 60 points every threshold is met, so the four checks go from level 1 to 5. They pay entries
// one, two and three, then three again: coins 5 + 1, gems 2, energy 3 + 3.
TEST_F(ExperienceLevelManagerTest, EachCheckCompletesOneLevelAndThePastTheEndLevelsRepeatTheLastRewards) {
    SetXp(60, 1);
    std::vector<bool> answers;
    for (int check = 0; check < 4; ++check)
        session.levels->CheckForLevelUp([&](bool up) { answers.push_back(up); });
    // The level moves on with each check although the popup has not been claimed; only the answers
    // wait.
    EXPECT_EQ(DataManager::ExperienceLevel(), 5);
    EXPECT_EQ(Amount("Coin"), kCoins + 5 + 1);
    EXPECT_EQ(Amount("Gem"), kGems + 2);
    EXPECT_EQ(Amount("Energy"), kEnergy + 3 + 3);  // level 4 paid the last entry again

    // All four waited for the one popup; its claim answers every one of them.
    EXPECT_TRUE(answers.empty());
    session.popup->OnCollectButtonClick();
    EXPECT_EQ(answers, std::vector<bool>(4, true));
}

TEST_F(ExperienceLevelManagerTest, WithoutAPopupTheAnswerComesAtOnce) {
    // With the view gone there is no claim to wait for, so the callback has to be answered inside
    // the check or its caller would never hear back.
    engine::DestroyImmediate(session.popup->gameObject());
    SetXp(10, 1);
    std::vector<bool> answers;
    session.levels->CheckForLevelUp([&](bool up) { answers.push_back(up); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(DataManager::ExperienceLevel(), 2);
}

TEST(ExperienceLevelTableTest, TheGamesTableLoads) {
    engine::ContentFolder content(std::string(BLOOMVALE_SOURCE_DIR) + "/content");
    std::vector<ExperienceLevelData> levels =
        ExperienceLevelManager::LoadExperienceLevels(content.Open(ExperienceLevelManager::kContentFile));
    // A lower bound rather than an exact count, so levels can be added to the content without
    // touching this test.
    EXPECT_GE(levels.size(), 10u);
}

// Indices in field names count from zero. A missing list and an empty one both name the list
// itself, and thresholds may not fall: 10 after 20 is reported at the second entry.
TEST(ExperienceLevelTableTest, BadTablesNameTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"experienceLevels": []})", "experienceLevels"},
        {R"({})", "experienceLevels"},
        {R"({"experienceLevels": [{"experiencePoints": -1}]})", "experienceLevels[0].experiencePoints"},
        {R"({"experienceLevels": [{"experiencePoints": 20}, {"experiencePoints": 10}]})",
         "experienceLevels[1].experiencePoints"},
        {R"({"experienceLevels": [{"experiencePoints": 5, "rewards": [{"rewardId": {"stringId": "Coin"}}]}]})",
         "experienceLevels[0].rewards[0].quantity"},
        {R"({"experienceLevels": [{"experiencePoints": 5, "rewards": [{"quantity": 2}]}]})",
         "experienceLevels[0].rewards[0].rewardId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ExperienceLevelManager::LoadExperienceLevels(
                engine::ContentFile::FromText("Progression/Test", c.text));
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), "Progression/Test");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

}  // namespace
}  // namespace game::testing
