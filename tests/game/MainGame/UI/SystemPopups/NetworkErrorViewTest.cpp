/*
 * Checks how the offline popup holds a failed connection query, retries it and shares the screen
 * with other views. SetPopup stores the query handle and a continuation; a retry asks again and,
 * once the connection is back, closes the popup and runs the continuation. Closing the popup first
 * cancels both.
 */
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/InternetCheck/InternetTestSupport.h"

namespace game::testing {
namespace {

class NetworkErrorViewTest : public InternetTest {
protected:
    // Makes one real request that fails and leaves the connection off, so a test that wants a
    // retry to succeed has to set online itself.
    std::shared_ptr<InternetCheckHandle> AskedOffline(std::vector<bool>& answers) {
        online = false;
        std::shared_ptr<InternetCheckHandle> handle = Query(networkView->gameObject(), answers);
        checker->CheckConnection(handle);
        RunFrames(2);
        return handle;
    }
};

TEST_F(NetworkErrorViewTest, ASecondSetPopupWhileShownKeepsTheFirstQueryAndContinuation) {
    std::vector<bool> answers;
    std::shared_ptr<InternetCheckHandle> first = AskedOffline(answers);
    int firstRuns = 0;
    int secondRuns = 0;
    networkView->SetPopup(first, [&] { ++firstRuns; });
    networkView->SetPopup(InternetCheckHandle::Make({}, {}), [&] { ++secondRuns; });
    EXPECT_EQ(networkView->Handle(), first);

    online = true;
    retry->Press();
    EXPECT_FALSE(retry->interactable);
    networkView->OnRetryButtonClicked();  // a retry already runs: no second one
    Advance(1.1);
    EXPECT_FALSE(networkView->IsActive());
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    // One request from AskedOffline and one from the retry; the extra click during the retry sent
    // nothing.
    EXPECT_EQ(Requests(), 2);

    const std::vector<std::string>& names = analytics.DesignIds();  // the second service's only
    EXPECT_EQ(std::count(names.begin(), names.end(), "Offline_Popup:Displayed"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Offline_Popup:Retry"), 2);  // every press
}

TEST_F(NetworkErrorViewTest, BackKeyPassesThePopupByToTheStackedViewBeneath) {
    SettingsTestView& settings = View<SettingsTestView>("Settings");
    settings.ShowView();
    std::vector<bool> answers;
    // The popup opens over the settings without joining the stack, so the first back press below
    // reaches the settings.
    networkView->SetPopup(AskedOffline(answers), {});

    PressBack();
    EXPECT_FALSE(settings.IsActive());
    EXPECT_TRUE(networkView->IsActive());
    PressBack();  // empty stack: the quit popup
    EXPECT_TRUE(quit->IsActive());
    EXPECT_TRUE(networkView->IsActive());
}

TEST_F(NetworkErrorViewTest, ClosingStopsARunningRetry) {
    std::vector<bool> answers;
    int runs = 0;
    networkView->SetPopup(AskedOffline(answers), [&] { ++runs; });
    retry->Press();
    ASSERT_TRUE(networkView->IsRetrying());
    networkView->HideView();
    // The connection returns after the close, so a retry still running would succeed within these
    // 2.1 s and run the continuation.
    online = true;
    Advance(2.1);
    EXPECT_FALSE(networkView->IsRetrying());
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace game::testing
