/*
 * Feeds points and levels to the experience progress popup and checks what it draws and what a
 * claim does. The fixture wires texts, fill, button and reward cells by hand onto the view that
 * TopBarSession registers. Init draws the popup from the stored points and the level table. A
 * claim raises the level, pays the reward and closes the popup, which lets the level-up popup
 * waiting in the queue open.
 */
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "tests/game/MainGame/UI/TopBar/TopBarSession.h"

namespace game::testing {
namespace {

/// The progress popup with a bar, texts, a button and three reward cells.
class XpLevelProgressViewTest : public ::testing::Test {
protected:
    XpLevelProgressViewTest() {
        engine::Prefs::Use(nullptr);
        engine::GameObject& root = view().gameObject();
        button = &Child(root, "Collect").AddComponent<engine::Button>();
        view()._collectButton = button;
        view()._collectButtonText = &Child(root, "CollectText").AddComponent<engine::Text>();
        view()._levelNumber = &Child(root, "Level").AddComponent<engine::Text>();
        view()._xpProgressText = &Child(root, "Progress").AddComponent<engine::Text>();
        engine::GameObject& fill = Child(root, "Fill");
        fill.AddComponent<engine::RectTransform>();
        view()._xpProgressFill = &fill.AddComponent<UIPerfectFill>();
        // Three cells are one more than the two rewards used below, so the test can see the spare
        // cell hidden.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cell = Child(root, "Cell" + std::to_string(i));
            view()._rewardItems.push_back(
                {&cell.AddComponent<engine::Image>(), &Child(cell, "Count").AddComponent<engine::Text>()});
        }
        session.bar->Init();
    }
    ~XpLevelProgressViewTest() override { engine::Prefs::Use(nullptr); }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent);
    }
    XpLevelProgressView& view() { return *session.progress; }
    std::string Text(const engine::Weak<engine::Text>& text) { return text.Get()->text(); }
    void SetXp(int points, int level) {
        // Changes the stored values and redraws nothing here; the tests call Init or
        // OnXpLevelUpdate afterwards to bring the views up to date.
        DataManager::SetExperiencePoint(points);
        DataManager::SetExperienceLevel(level);
    }

    TopBarSession session;
    engine::Button* button = nullptr;
};

TEST_F(XpLevelProgressViewTest, FillsFromTheWalletAndTheLevelsRequirement) {
    // The first entry belongs to level 1: 100 points needed, paying 5 coins and 2 gems. The second
    // makes level 2 need no points and pay nothing.
    session.game.levels->experienceLevels = {{100, {{"Coin", 5}, {"Gem", 2}}}, {0, {}}};
    // Points above the requirement are capped on screen: 120 of 100 reads 100/100 with a fill of
    // 1.0, while 90 of 100 fills 0.9 and cannot be claimed yet.
    struct Case {
        int points, level;
        std::string progress;
        float fill;
        const char* label;
    } cases[] = {
        {90, 1, "90/100", 0.9f, "Ok"},
        {120, 1, "100/100", 1.0f, "Claim"},
        {100, 1, "100/100", 1.0f, "Claim"},
        {0, 2, "0/0", 1.0f, "Claim"},  // a level needing nothing: full, no division by 0
    };
    // The same view is initialised again for each case, so Init has to overwrite whatever the case
    // before left in the texts, the fill and the button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        SetXp(c.points, c.level);
        view().Init();
        EXPECT_EQ(Text(view()._xpProgressText), c.progress);
        EXPECT_FLOAT_EQ(view()._xpProgressFill.Get()->FillValue(), c.fill);
        EXPECT_EQ(Text(view()._collectButtonText), c.label);
        EXPECT_EQ(button->interactable, std::string(c.label) == "Claim");
        EXPECT_EQ(Text(view()._levelNumber), std::to_string(c.level));
    }
    // Back to level 1, because the last case left level 2, which has no rewards to show in the
    // cells.
    SetXp(0, 1);
    view().Init();
    EXPECT_TRUE(view()._rewardItems[1].rewardImage.Get()->gameObject().activeSelf());
    EXPECT_EQ(Text(view()._rewardItems[1].rewardCountText), "2");
    EXPECT_FALSE(view()._rewardItems[2].rewardImage.Get()->gameObject().activeSelf());
}

TEST_F(XpLevelProgressViewTest, AClaimRaisesTheLevelOnceShowsTheLevelReachedPaysAndReportsOnce) {
    // Level 1 needs 10 points and pays 5 coins; level 2 needs 30.
    engine::GameObject::Create("Analytics")
        .AddComponent<AnalyticsManager>();  // switched off: events go to the log
    // 12 points against the 10 needed make the level claimable from the start.
    SetXp(12, 1);
    // The level-up popup gets a text of its own so that the level it shows on opening can be read.
    engine::Text& levelShown = Child(session.game.popup->gameObject(), "Level").AddComponent<engine::Text>();
    session.game.popup->levelText = &levelShown;
    session.bar->xpBar.Get()->OnXpLevelUpdate();
    view().ShowViewInQueue();
    ASSERT_TRUE(view().IsActive());
    ASSERT_TRUE(button->interactable);

    // Capturing begins just before the press, so log lines from the setup cannot add to the count
    // of reports.
    engine::LogCapture log;
    // No frame is run between this press and the checks below: level, payment, closing and the
    // next popup all have to happen within the call.
    button->Press();

    EXPECT_EQ(DataManager::ExperienceLevel(), 2);
    EXPECT_EQ(session.game.wallet().GetRewardValue("Coin"), kCoins + 5);
    EXPECT_FALSE(view().IsActive());
    // The level-up popup waited behind the progress popup while the level rose.
    ASSERT_TRUE(session.game.popup->IsActive());
    EXPECT_EQ(levelShown.text(), "2");
    int reports = 0;
    // The brace after the event name keeps longer names that begin the same way from being
    // counted.
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.text.find("NAMED_EVENT : XP_Level_Complete{") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(session.bar->xpBar.Get()->levelText.Get()->text(), "2");

    session.game.popup->OnCollectButtonClick();
    EXPECT_FALSE(session.game.popup->IsActive());
    session.game.save.engine.Advance(3.0);  // the coins fly, land and count up
    // The wallet has held this amount since the press; the top bar reaches it later, when the
    // flight ends.
    EXPECT_EQ(session.CoinText(), std::to_string(kCoins + 5));
}

}  // namespace
}  // namespace game::testing
