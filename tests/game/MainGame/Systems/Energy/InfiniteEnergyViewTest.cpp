/*
 * Drives the infinite-energy handler through a real wallet and checks how the stored end time, the
 * countdown and the two energy elements follow one another. A grant goes in through the wallet and
 * moves the handler's end time; a later check starts the countdown, which swaps the view with the
 * normal bar until it runs out. The second test hands saved text straight to the handler, so
 * loading is covered without a grant.
 */
#include "game/MainGame/Systems/Energy/InfiniteEnergyView.h"

#include <gtest/gtest.h>

#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyDataHandler.h"
#include "tests/game/MainGame/Systems/Energy/EnergySession.h"

namespace game {
namespace {

// The infinite-energy window on the wallet, with its top-bar element beside
// a normal energy element.
class InfiniteEnergyViewTest : public ::testing::Test {
protected:
    // The view starts inactive, so finding it active later shows that the countdown switched it
    // on.
    InfiniteEnergyViewTest() {
        handler = session.Wallet().GetDataHandler<InfiniteEnergyDataHandler>();
        engine::GameObject& viewObject = engine::GameObject::Create("InfiniteEnergy");
        view = &viewObject.AddComponent<InfiniteEnergyView>();
        view->_normalEnergyView = normal;
        view->timerText = &engine::GameObject::Create("Timer", &viewObject).AddComponent<engine::Text>();
        viewObject.SetActive(false);
        handler->infiniteEnergyView = view;
    }
    double Now() { return TimeExtensions::GetTotalSeconds(CustomTime::Now()); }
    void Run(double seconds) { session.wallet->engine.Advance(seconds); }

    testing::EnergySession session;
    // Members initialise in declaration order, so the session is up before this object is created.
    engine::GameObject& normal = engine::GameObject::Create("EnergyBar");
    InfiniteEnergyDataHandler* handler = nullptr;
    InfiniteEnergyView* view = nullptr;
};

TEST_F(InfiniteEnergyViewTest, AGrantOpensOrLengthensTheWindowAndShowsFromTheNextCheck) {
    session.Wallet().AddRewardValue("InfiniteEnergy", 90, true);
    EXPECT_DOUBLE_EQ(handler->PlayerData().endTime, Now() + 90);
    EXPECT_FALSE(handler->IsCountingDown());
    EXPECT_EQ(session.Wallet().GetRewardValue("InfiniteEnergy"), 0);

    handler->CheckForStartInfiniteEnergy();  // as a load or a resume would
    Run(0.5);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_FALSE(normal.activeSelf());
    // The 90 seconds granted read as 1 minute and 30 seconds.
    EXPECT_EQ(view->timerText.Get()->text(), "01m : 30s");
    EXPECT_TRUE(handler->IsInfiniteEnergyActivate());

    session.Wallet().AddRewardValue("InfiniteEnergy", 60, true);  // while it runs: the end moves on
    EXPECT_DOUBLE_EQ(handler->PlayerData().endTime, Now() + 150);

    // With the earlier half second this makes 91.5 seconds of engine time, past the first 90.
    Run(91);
    EXPECT_FALSE(handler->IsCountingDown());
    EXPECT_FALSE(handler->IsInfiniteEnergyActivate());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_TRUE(normal.activeSelf());
}

TEST_F(InfiniteEnergyViewTest, AWindowThatEndedWhileAwayIsClearedAtTheNextLoad) {
    // The flag still says active but the end lies 5 seconds back: the time decides, not the flag.
    handler->SetData(R"({"isInfiniteActive":true,"endTime":)" + std::to_string(Now() - 5) + "}");
    EXPECT_FALSE(handler->IsInfiniteEnergyActivate());
    EXPECT_FALSE(handler->IsCountingDown());
    // A save without data must load as an end time of 0.
    handler->SetData("null");
    EXPECT_EQ(handler->PlayerData().endTime, 0);
}

}  // namespace
}  // namespace game
