/*
 * Checks what the level-up popup displays and when it appears. The fixture gives the session's
 * bare popup four reward slots and a level text, then the tests open it through SetView, through a
 * level-up while another popup holds the queue, or directly with no rewards set.
 */
#include "game/MainGame/Progression/XpLevelCompleteView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {
namespace {

class XpLevelCompleteViewTest : public ::testing::Test {
protected:
    XpLevelCompleteViewTest() {
        engine::Prefs::Use(nullptr);
        // More slots than any test has rewards, so there are spare ones to be hidden.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& object =
                engine::GameObject::Create("Slot" + std::to_string(i), &popup().gameObject());
            XPRewardSlot& slot = object.AddComponent<XPRewardSlot>();
            slot.rewardImage = &object.AddComponent<engine::Image>();
            slot.rewardText = &engine::GameObject::Create("Count", &object).AddComponent<engine::Text>();
            popup().xpRewardSlots.emplace_back(&slot);
        }
        popup().levelText =
            &engine::GameObject::Create("Level", &popup().gameObject()).AddComponent<engine::Text>();
    }
    ~XpLevelCompleteViewTest() override { engine::Prefs::Use(nullptr); }

    XpLevelCompleteView& popup() { return *session.popup; }
    // Reads the slot's own flag, so the answer does not depend on whether the popup around it is
    // active.
    bool Shown(int slot) { return popup().xpRewardSlots[slot].Get()->gameObject().activeSelf(); }

    ProgressionSession session;
};

TEST_F(XpLevelCompleteViewTest, ShowsEachRewardInItsSlotAndHidesTheRest) {
    popup().SetView({{"Gem", 2}, {"Coin", 15}}, {});
    ASSERT_TRUE(popup().IsActive());
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(3));
    // Slot 1 takes the second reward, 15 coins, written as an x and the amount.
    EXPECT_EQ(popup().xpRewardSlots[1].Get()->rewardText.Get()->text(), "x15");
}

TEST_F(XpLevelCompleteViewTest, AQueuedPopupShowsTheLevelReachedWhenItWasSetUp) {
    // Another popup holds the queue while the level-up raises the level.
    engine::GameObject& otherObject = engine::GameObject::Create("Other");
    otherObject.SetActive(false);
    XpLevelCompleteView& other = otherObject.AddComponent<XpLevelCompleteView>();
    // The queue is empty, so this popup shows at once and keeps the queue until it is claimed.
    other.SetView({}, {});
    ASSERT_TRUE(other.IsActive());

    // Ten points is exactly the first threshold, enough for one level-up.
    DataManager::SetExperiencePoint(10);
    session.levels->CheckForLevelUp();
    ASSERT_EQ(DataManager::ExperienceLevel(), 2);
    ASSERT_FALSE(popup().IsActive());

    // Claiming the first popup frees the queue, and the waiting one opens without a further call.
    other.OnCollectButtonClick();
    ASSERT_TRUE(popup().IsActive());
    EXPECT_EQ(popup().levelText.Get()->text(), "2");
}

TEST_F(XpLevelCompleteViewTest, OpeningWithoutRewardsLogsAndLeavesTheSlots) {
    engine::LogCapture log;
    popup().OnOpenResponseReceived();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Rewards are null"));
    // Nothing has hidden a slot so far, so the last one still being active shows that the failed
    // opening stopped before touching them.
    EXPECT_TRUE(Shown(3));
}

}  // namespace
}  // namespace game::testing
