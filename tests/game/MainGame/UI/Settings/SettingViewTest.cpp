/*
 * Works the settings popup through its buttons and checks the effects in sound, saved data,
 * accounts, opened links and other popups. Opening goes through the queue, and the view then reads
 * its switches from the saved data and its account text from the login state. Switches save at
 * once, so NewRun can check that a choice survives a restart. The account button signs in through
 * the platform first and the backend second, with retries, or logs out when already signed in.
 */
#include "game/MainGame/UI/Settings/SettingView.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "game/MainGame/FX/ToastMessageAnimation.h"
#include "tests/game/MainGame/UI/Popups/PopupTestSupport.h"

namespace game::popup_test {
namespace {

class SettingViewTest : public PopupTest {
protected:
    // Asks for the view and returns it even when the queue is still holding it back, so callers
    // that need it on screen check IsActive themselves.
    SettingView& Open() {
        run->settings->ShowView();
        return *run->settings;
    }
    static bool SwitchOn(const engine::Weak<ToggleButton>& toggle) { return toggle.Get()->CurrentState(); }
};

TEST_F(SettingViewTest, OpensThroughTheQueueWithTheSavedSwitchesAndTheAccountText) {
    // One switch is saved as off and the other two stay on, which shows that each toggle reads its
    // own value.
    run->sound->SetIsSfxOn(0);
    run->noAd->ShowView();  // holds the queue: the settings wait for their turn
    SettingView& view = Open();
    EXPECT_FALSE(view.IsActive());
    Press(*run->noAd, "Panel/OkButton");
    ASSERT_TRUE(view.IsActive());
    EXPECT_TRUE(run->stack->IsInStack(view));
    EXPECT_TRUE(SwitchOn(view._musicButton));
    EXPECT_FALSE(SwitchOn(view._sfxButton));
    EXPECT_TRUE(SwitchOn(view._notificationButton));
    EXPECT_EQ(TextAt(view, "Panel/Title"), "Settings");
    EXPECT_EQ(TextAt(view, "Panel/AccountButton"), "save progress");

    PressBack();
    EXPECT_FALSE(view.IsActive());
    run->login->loggedInAccounts.push_back(LoginType::Platform);
    // The account text is worked out on opening, so a login added while the view was closed
    // appears now.
    Open();
    EXPECT_EQ(TextAt(view, "Panel/AccountButton"), "Logout");
}

TEST_F(SettingViewTest, MusicAndEffectsSwitchesMuteTheirBusesWithToastsAndSurviveARestart) {
    SettingView& view = Open();
    Press(view, "Panel/MusicRow/Switch");
    Press(view, "Panel/SfxRow/Switch");
    EXPECT_TRUE(run->sound->musicBus().GetMute());
    EXPECT_TRUE(run->sound->sfxBus().GetMute());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Background music disabled", "Sound effects disabled"}));
    EXPECT_EQ(Saved().isMusicOn, 0);
    EXPECT_EQ(Saved().isSfxOn, 0);

    NewRun();
    // Checked before the settings are opened, so the mute has to come from the start-up reading
    // the saved data and not from the view.
    EXPECT_TRUE(run->sound->musicBus().GetMute());
    EXPECT_TRUE(run->sound->sfxBus().GetMute());
    // The earlier reference belongs to the run that NewRun replaced; the new run has its own
    // settings view.
    SettingView& again = Open();
    EXPECT_FALSE(SwitchOn(again._musicButton));
    EXPECT_FALSE(SwitchOn(again._sfxButton));
    Press(again, "Panel/MusicRow/Switch");
    Press(again, "Panel/SfxRow/Switch");
    EXPECT_FALSE(run->sound->musicBus().GetMute());
    EXPECT_FALSE(run->sound->sfxBus().GetMute());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Background music enabled", "Sound effects enabled"}));
    Advance(ToastMessageAnimation().animationTime + 0.1);
    EXPECT_TRUE(Toasts().empty());  // each toast removes itself when it ends
}

TEST_F(SettingViewTest, NotificationSwitchIsSavedAndStillOnWhenTheSettingsReopen) {
    SettingView& view = Open();
    Press(view, "Panel/NotificationRow/Switch");
    EXPECT_EQ(Saved().isNotificationOn, 0);
    EXPECT_FALSE(run->sound->IsNotificationOn());  // one record for both holders
    Press(view, "Panel/NotificationRow/Switch");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Notifications disabled", "Notifications enabled"}));
    Press(view, "Panel/CloseButton");
    EXPECT_FALSE(view.IsActive());

    NewRun();
    SettingView& again = Open();
    // Two presses cancel out, so the switch comes back on and the saved value is 1 again.
    EXPECT_TRUE(SwitchOn(again._notificationButton));
    EXPECT_EQ(Saved().isNotificationOn, 1);
}

TEST_F(SettingViewTest, AccountButtonSignsInThroughThePlatformAndTheBackendOrSaysWhyNot) {
    using engine::BackendErrors;
    const char* fail = BackendErrors::ServiceError;
    // Entries of failNext are used up one per request. In the third case seven entries cover
    // register, code and login, then two retries of code and login, so the errors fall on the
    // three logins. A single error, as in the second case, falls on the register request.
    struct Case {
        const char* name;
        bool platformOn;
        std::deque<std::string> failNext;  // register, code, login, then each retry's code and login
        const char* toast;
        const char* buttonText;
    } cases[] = {
        {"no platform sign-in", false, {}, "Coming Soon!", "save progress"},
        {"platform refuses", true, {fail}, "Account LogIn Fail Tryagain Leter!", "save progress"},
        {"backend refuses three times",
         true,
         {"", "", fail, "", fail, "", fail},
         "Bloomvale Cloud LogIn Fail Tryagain Leter!",
         "save progress"},
        {"both accept", true, {}, "Login Successssssssssssss!!!!", "Logout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without stored credentials the sign-in begins with a register request, which is the
        // order the failNext lists count on.
        std::filesystem::remove(data / "credentials.json");
        NewRun();
        if (!c.platformOn) run->platform->platformSignInConfig->isActive = false;
        // Set after the new run is up, so the entries are there for the requests that the button
        // press causes.
        backendService->failNext = c.failNext;
        SettingView& view = Open();
        Press(view, "Panel/AccountButton");
        if (c.platformOn) {
            EXPECT_TRUE(run->overlay->IsActive());  // waiting for the platform
            EXPECT_EQ(run->overlay->_loadingText.Get()->text(), "Connecting Account");
        }
        RunFrames(10);
        EXPECT_FALSE(run->overlay->IsActive());
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});  // one answer, however many attempts
        EXPECT_EQ(TextAt(view, "Panel/AccountButton"), c.buttonText);
        EXPECT_EQ(BackendManager::IsLoggedIn(), std::string(c.buttonText) == "Logout");
        // An empty list proves that every planned answer was used: fewer retries than the case
        // expects would leave entries behind.
        EXPECT_TRUE(backendService->failNext.empty());
        // Lets the toast end, so the next case does not count it among its own.
        Advance(ToastMessageAnimation().animationTime + 0.1);
    }

    // Signed in, the same button logs out through the backend.
    int loggedOut = 0;
    engine::Subscription heard = run->backend().onLoggedOut.Add([&] { ++loggedOut; });
    // Relies on the last case of the table having left the player signed in.
    Press(*run->settings, "Panel/AccountButton");
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(BackendManager::IsLoggedIn());
}

TEST_F(SettingViewTest, ABackendLoginThatFailsOnceAnswersFalseThenTrueWithAFreshCode) {
    // The third request is the first login, so that one fails and the single retry, with a new
    // code, succeeds.
    backendService->failNext = {"", "", engine::BackendErrors::ConnectionError};
    SettingView& view = Open();
    Press(view, "Panel/AccountButton");
    RunFrames(10);
    // The first failure is announced at once and the later success adds a second toast. When the
    // retries fail as well they add none, which is why three refusals give a single toast in the
    // table above.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Bloomvale Cloud LogIn Fail Tryagain Leter!",
                                                  "Login Successssssssssssss!!!!"}));
    EXPECT_TRUE(BackendManager::IsLoggedIn());
    EXPECT_EQ(TextAt(view, "Panel/AccountButton"), "Logout");
    EXPECT_EQ(backendService->RequestCount(), 5);  // register, code, login, a second code, login
}

TEST_F(SettingViewTest, LinksOpenTheSupportMailAndThePrivacyPageAndLanguageIsNotReady) {
    SettingView& view = Open();
    Press(view, "Panel/ContactUsButton");
    Press(view, "Panel/PrivacyPolicyButton");
    Press(view, "Panel/LanguageButton");
    EXPECT_EQ(urls, (std::vector<std::string>{"mailto:support@bloomvale.example.com",
                                              "https://bloomvale.example.com/privacy"}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Coming Soon!"});
    // None of the three buttons closes the settings; two open a link and the third raises a toast.
    EXPECT_TRUE(view.IsActive());
}

TEST_F(SettingViewTest, RateUsFromTheSettingsReopensTheSettingsWhenClosed) {
    SettingView& view = Open();
    Press(view, "Panel/RateUsButton");
    EXPECT_FALSE(view.IsActive());
    ASSERT_TRUE(run->rateUsView->IsActive());
    // The count is 1 and not 2: the settings leave the stack when the rate-us popup opens, so the
    // back key meets that popup alone.
    EXPECT_EQ(run->stack->StackCount(), 1);

    Press(*run->rateUsView, "Panel/CloseButton");
    EXPECT_FALSE(run->rateUsView->IsActive());
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(Saved().rateUsClickedPrefs, 0);  // closing is no answer

    // Even once answered, the settings still offer the popup.
    Press(view, "Panel/RateUsButton");
    Press(*run->rateUsView, "Panel/FiveStarButton");
    EXPECT_TRUE(view.IsActive());
    Press(view, "Panel/RateUsButton");
    // A direct show through the rate-us manager is skipped once the popup has been answered; the
    // button in the settings opens it regardless.
    EXPECT_TRUE(run->rateUsView->IsActive());
}

}  // namespace
}  // namespace game::popup_test
