/*
 * Raises level changes on the rate-us manager and checks when its popup opens, what closes it and
 * what stops the offers. A level change starts a wait of kWaitSeconds, and the popup opens when
 * that wait ends. Closing leaves the offer alive, while the complain and five-star buttons record
 * an answer in the saved data that silences later level changes, even in a new run. OfferedAt
 * closes a popup it finds open, so checks can follow one another within one test.
 */
#include "game/MainGame/UI/RateUs/RateUsManager.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/UI/Popups/PopupTestSupport.h"

namespace game::popup_test {
namespace {

class RateUsManagerTest : public PopupTest {
protected:
    /// Raises the level change and reports whether the popup is up 0.5 s later.
    bool OfferedAt(int level) {
        run->rateUs->TryShowRateUs(level);
        // Stops 0.1 s short of the wait to catch an early opening; the next advance then ends 0.05
        // s past it.
        Advance(RateUsManager::kWaitSeconds - 0.1);
        if (run->rateUsView->IsActive()) ADD_FAILURE() << "opened before its wait, level " << level;
        Advance(0.15);
        bool shown = run->rateUsView->IsActive();
        if (shown) Press(*run->rateUsView, "Panel/CloseButton");
        return shown;
    }
};

TEST_F(RateUsManagerTest, EverySeventhLevelOffersThePopupUntilItIsAnsweredEvenAfterARestart) {
    struct Case {
        int level;
        // 21 comes twice because the same level raised again must offer again: an offer depends on
        // the level being a multiple of seven, not on the last level seen.
        bool offered;
    } cases[] = {{7, true}, {8, false}, {14, true}, {13, false}, {21, true}, {21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(OfferedAt(c.level), c.offered);
    }
    EXPECT_EQ(Saved().rateUsClickedPrefs, 0);  // closing kept it coming back

    run->rateUs->TryShowRateUs(28);
    Advance(0.6);
    Press(*run->rateUsView, "Panel/ComplainButton");
    EXPECT_EQ(urls, std::vector<std::string>{"mailto:support@bloomvale.example.com"});
    EXPECT_EQ(Saved().rateUsClickedPrefs, 1);
    // 35 is 5 x 7, so without the saved answer it would be offered; the same goes for 42 after the
    // restart.
    EXPECT_FALSE(OfferedAt(35));

    NewRun();
    EXPECT_FALSE(OfferedAt(42));
}

TEST_F(RateUsManagerTest, FiveStarsOpensTheStorePageAndIsTheAnswer) {
    run->rateUs->TryShowRateUs(7);
    Advance(0.6);
    Press(*run->rateUsView, "Panel/FiveStarButton");
    EXPECT_FALSE(run->rateUsView->IsActive());
    EXPECT_EQ(urls, std::vector<std::string>{"https://bloomvale.example.com/store"});
    EXPECT_TRUE(RateUsManager::IsAnswered());
    // The order matters: the view leaves the stack before the five-star event is reported.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"Rate_Us:Displayed", "StackAdd", "StackRemove", "Rate_Us:FiveStar"}));
    EXPECT_FALSE(OfferedAt(14));

    bool ranAtOnce = false;
    run->rateUs->ShowRateUsPopUp([&] { ranAtOnce = true; });
    // Once answered, a direct show runs its callback inside the call, so a caller waiting for the
    // popup to close is not left hanging.
    EXPECT_TRUE(ranAtOnce);
    EXPECT_FALSE(run->rateUsView->IsActive());
}

TEST_F(RateUsManagerTest, AWaitStoppedByADirectShowIsForgottenSoTheNextLevelStillOffers) {
    run->rateUs->TryShowRateUs(7);
    ASSERT_TRUE(run->rateUs->IsWaiting());
    int closed = 0;
    run->rateUs->ShowRateUsPopUp([&] { ++closed; });
    EXPECT_FALSE(run->rateUs->IsWaiting());
    ASSERT_TRUE(run->rateUsView->IsActive());
    Press(*run->rateUsView, "Panel/CloseButton");
    EXPECT_EQ(closed, 1);
    Advance(1.0);
    EXPECT_FALSE(run->rateUsView->IsActive());  // the stopped wait never opens it

    EXPECT_TRUE(OfferedAt(14));
}

TEST_F(RateUsManagerTest, APendingWaitIsNotStartedTwice) {
    run->rateUs->TryShowRateUs(7);
    Advance(0.3);
    run->rateUs->TryShowRateUs(14);  // still waiting from 7: ignored
    Advance(0.25);
    // 0.55 s have passed since level 7 but 0.25 s since level 14, so an open popup shows that the
    // second call did not restart the wait.
    EXPECT_TRUE(run->rateUsView->IsActive());
    EXPECT_EQ(run->queue->QueueCount(), 1);
    EXPECT_FALSE(run->rateUs->IsWaiting());
}

}  // namespace
}  // namespace game::popup_test
