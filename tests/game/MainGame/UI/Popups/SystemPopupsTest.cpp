/*
 * Takes the quit, confirmation, credits and no-ads popups through their use as a player would,
 * with the back key and button presses. Each test works on the views of the current run, so the
 * stack and queue that decide what opens and closes take part as in the game.
 */
#include <gtest/gtest.h>

#include "game/MainGame/UI/Popups/ConfirmationView.h"
#include "game/MainGame/UI/Popups/CreditsView.h"
#include "game/MainGame/UI/Popups/NoAdAvailableView.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "tests/game/MainGame/UI/Popups/PopupTestSupport.h"

namespace game::popup_test {
namespace {

using SystemPopupsTest = PopupTest;

TEST_F(SystemPopupsTest, BackKeyAtTheHomeOpensTheQuitPopupAndTheNextOneClosesIt) {
    QuitGameView& quit = *run->quit;
    // From the home, back presses alternate: the first opens the popup, the second closes it and
    // leaves the stack empty.
    PressBack();
    ASSERT_TRUE(quit.IsActive());
    EXPECT_EQ(TextAt(quit, "Panel/Title"), "Quit Bloomvale?");
    PressBack();
    EXPECT_FALSE(quit.IsActive());
    EXPECT_TRUE(run->stack->IsStackEmpty());

    // Opened afresh for each button: No only closes it, and the quit flag stays clear until Yes is
    // pressed.
    PressBack();
    Press(quit, "Panel/NoButton");
    EXPECT_FALSE(quit.IsActive());
    EXPECT_FALSE(engine::Application::QuitRequested());
    PressBack();
    Press(quit, "Panel/YesButton");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SystemPopupsTest, ConfirmationShowsItsTextsAndRunsTheActionOnlyOnConfirm) {
    ConfirmationView& view = *run->confirmation;
    int confirmed = 0;
    view.SetView([&] { ++confirmed; }, "Close the bank?", "Your gems stay in it.", "Close", "Keep");
    ASSERT_TRUE(view.IsActive());
    EXPECT_EQ(TextAt(view, "Panel/Title"), "Close the bank?");
    EXPECT_EQ(TextAt(view, "Panel/Info"), "Your gems stay in it.");
    EXPECT_EQ(TextAt(view, "Panel/ConfirmButton"), "Close");
    EXPECT_EQ(TextAt(view, "Panel/CancelButton"), "Keep");
    Press(view, "Panel/CancelButton");
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(confirmed, 0);

    view.SetView([&] { ++confirmed; }, "t", "i", "c", "x");
    Press(view, "Panel/ConfirmButton");
    EXPECT_FALSE(view.IsActive());
    // Called directly because the popup is already closed; a second run of the action would make
    // the count 2.
    view.OnConfirmButtonClick();  // the action was forgotten after its one run
    EXPECT_EQ(confirmed, 1);

    // An action that asks again leaves the new question open.
    view.SetView([&] { view.SetView(nullptr, "Sure?", "", "Yes", "No"); }, "t", "i", "c", "x");
    // The popup has to close before it runs the action. The other way round, closing would take
    // the second question down with it.
    Press(view, "Panel/ConfirmButton");
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(TextAt(view, "Panel/Title"), "Sure?");
}

TEST_F(SystemPopupsTest, CreditsRollFromTheTopToTheEndOverTheirTime) {
    CreditsView& view = *run->credits;
    // Two seconds for the whole roll: the bar goes from 1 to about 0.5 after one second, with 0.02
    // allowed for frame steps.
    view._timeForFullScroll = 2.0f;
    view.ShowView();
    engine::Scrollbar& bar = *view._scrollBar.Get();
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    Advance(1.0);
    EXPECT_NEAR(bar.value(), 0.5f, 0.02f);
    Advance(1.1);
    // At 2.1 s the roll is over. The check accepts values below zero, as the last frame can step
    // past the end.
    EXPECT_LE(bar.value(), 0.0f);
    Press(view, "Panel/CloseButton");
    EXPECT_FALSE(view.IsActive());

    view.ShowView();  // every opening starts again at the top
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

TEST_F(SystemPopupsTest, NoAdNoticeWaitsForTheQueueAndEitherButtonClosesIt) {
    NoAdAvailableView& view = *run->noAd;
    // The settings occupy the screen, so the notice is held in the queue and its ShowView leaves
    // it inactive.
    run->settings->ShowView();
    view.ShowView();
    EXPECT_FALSE(view.IsActive());
    PressBack();  // closes the settings; the notice's turn
    ASSERT_TRUE(view.IsActive());
    EXPECT_EQ(TextAt(view, "Panel/Title"), "No Ads Right Now");
    Press(view, "Panel/OkButton");
    EXPECT_FALSE(view.IsActive());
    // With nothing else open the notice appears at once, and the queue is empty again after both
    // closings.
    view.ShowView();
    Press(view, "Panel/CloseButton");
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(run->queue->QueueCount(), 0);
}

}  // namespace
}  // namespace game::popup_test
