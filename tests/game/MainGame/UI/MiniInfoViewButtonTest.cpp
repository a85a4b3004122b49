/*
 * Drives an info bar through its setters and taps, and checks which buttons show, how often their
 * actions run and what the timer reads. The fixture installs an in-memory store and a fake clock,
 * then builds the bar with real engine components. A test sets a button up through the bar,
 * presses the engine button beneath it and reads back counters, labels and active flags. Store and
 * clock are installed globally, so they go in before the first object is created and come out
 * again in the destructor.
 */
#include "game/MainGame/UI/MiniInfoViewButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

/// An info bar of its own: title, picture, timer and the buttons a test
/// presses, each an engine button with its MiniInfoViewButton, built hidden
/// and woken whole, as the board builds it.
class MiniInfoViewButtonTest : public EngineWorldTest {
protected:
    // The store and clock must be in place before the objects below exist, so that anything a
    // component reads on waking comes from them and not from the device.
    MiniInfoViewButtonTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        // The start lies one hour before the fake clock's 09:00, both in UTC, so the date and time
        // zone of the machine running the tests play no part.
        CustomTime::startTime = DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
        engine::GameObject& object = engine::GameObject::Create("InfoBar");
        // Children are created under this inactive object, so nothing wakes until SetActive(true)
        // at the end, when every field is filled. Waking it earlier would let the bar run with
        // unset references.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        bar = &object.AddComponent<MiniInfoView>();
        bar->_titleText = &Child<engine::Text>("Heading");
        bar->_itemImage = &Child<engine::Image>("Picture");
        bar->_itemLevelText = &Child<engine::Text>("Level");
        bar->questionMarkGo = &Child<engine::Text>("QuestionMark").gameObject();
        bar->_timerText = &Child<engine::Text>("Timer");
        bar->_greyUnlockButton = &Child<engine::Image>("GreyUnlock").gameObject();
        bar->_sellButton = &Button("Sell");
        bar->_skipButton = &Button("Skip");
        bar->_bubbleClaimButton = &Button("BubbleClaim");
        bar->_adButton = &Button("Ad");
        bar->_bubbleAdClaimButton = &Button("BubbleAd");
        bar->_unlockWithoutCostButton = &Button("Unlock");
        object.SetActive(true);
    }
    // A derived destructor runs before its members and base are destroyed, so both globals are
    // cleared while the store, the clock and the engine world still exist.
    ~MiniInfoViewButtonTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    // Parents the new object to the bar, so `bar` must already be assigned when this is called.
    // The scene owns the result; the reference is only good as long as the bar's object lives.
    template <class T>
    T& Child(const char* name) {
        engine::GameObject& child = engine::GameObject::Create(name, &bar->gameObject());
        child.AddComponent<engine::RectTransform>();
        return child.AddComponent<T>();
    }
    // Puts the action component on the same object as the engine button, which is how Tap gets
    // from one to the other. The label is a child object holding the text that Text() is checked
    // against.
    MiniInfoViewButton& Button(const char* name) {
        engine::Button& button = Child<engine::Button>(name);
        MiniInfoViewButton& action = button.gameObject().AddComponent<MiniInfoViewButton>();
        action._text =
            &engine::GameObject::Create("Label", &button.gameObject()).AddComponent<engine::Text>();
        // Each button starts hidden, so a later Shown() that is true proves that a setter on the
        // bar turned it on.
        button.gameObject().SetActive(false);
        return action;
    }
    // A tap as the player makes it: through the engine button.
    static void Tap(const engine::Weak<MiniInfoViewButton>& button) {
        button.Get()->GetComponent<engine::Button>()->Press();
    }
    static bool Shown(const engine::Weak<MiniInfoViewButton>& button) { return button.Get()->IsShown(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc));
    // Null until the constructor adds the component; Child and Button dereference it without a
    // check.
    MiniInfoView* bar = nullptr;
};

// The last argument of the setters chooses the behaviour: false latches the button after one tap,
// true lets every tap through.
TEST_F(MiniInfoViewButtonTest,
       ASingleClickButtonIgnoresFurtherTapsUntilSetUpAgainAndAMultipleOneRunsEveryTime) {
    int skips = 0;
    // Latched button: two taps give skips == 1. Setting it up again opens the latch, so the third
    // tap gives 2.
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [&] { ++skips; }, false);
    Tap(bar->_skipButton);
    Tap(bar->_skipButton);
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(Shown(bar->_skipButton));  // still there, only latched
    // The bar reports the skip button as its unlock button even while the latch holds; being
    // latched does not count as being hidden.
    EXPECT_EQ(bar->GetUnlockButton(), bar->_skipButton.Get());
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [&] { ++skips; }, false);
    Tap(bar->_skipButton);
    EXPECT_EQ(skips, 2);

    int claims = 0;
    // Repeating button: three taps give three claims, and the label is the bare amount, without a
    // word in front as on the sell button.
    bar->SetBubbleClaimButton(
        "Gem", 3, [&] { ++claims; }, true);
    for (int tap = 0; tap < 3; ++tap)
        Tap(bar->_bubbleClaimButton);
    EXPECT_EQ(claims, 3);
    EXPECT_EQ(bar->_bubbleClaimButton.Get()->Text(), "3");

    int ads = 0;
    // The ad button takes no flag and behaves as a single-click one, so the second tap adds
    // nothing.
    bar->SetAdButton([&] { ++ads; });
    Tap(bar->_adButton);
    Tap(bar->_adButton);
    EXPECT_EQ(ads, 1);
    bar->HideAdButton();
    EXPECT_FALSE(Shown(bar->_adButton));
}

TEST_F(MiniInfoViewButtonTest, ANonePriceShowsNoSellButtonAndACountdownFromZeroReadsZeroAtOnce) {
    // A price in the None component means there is nothing to sell for, so the button stays hidden
    // although an amount of 3 is given.
    bar->SetSellButton(std::string(ComponentId::None), 3, [] {});
    EXPECT_FALSE(bar->SellShown());
    bar->SetSellButton("Coin", 3, [] {});
    EXPECT_TRUE(bar->SellShown());
    EXPECT_EQ(bar->_sellButton.Get()->Text(), "Sell 3");

    // With zero seconds the text is right without a frame having run. The finished form "00 : 00"
    // has no unit letters, unlike the running form "00m : 02s".
    bar->StartTimerForActionText(0);
    EXPECT_TRUE(bar->TimerShown());
    EXPECT_EQ(bar->_timerText.Get()->text(), "00 : 00");
    bar->SetAutoDestroyView(2);
    EXPECT_EQ(bar->_timerText.Get()->text(), "00m : 02s");
    // The extra 0.05 s keeps the checks off the exact second: 1.05 s into a countdown of 2 reads
    // 01s, and 2.05 s reads the finished form.
    Advance(1.05);
    EXPECT_EQ(bar->_timerText.Get()->text(), "00m : 01s");
    Advance(1.0);
    EXPECT_EQ(bar->_timerText.Get()->text(), "00 : 00");
}

// Grey and usable unlock exclude each other: setting one up takes the other off the bar.
TEST_F(MiniInfoViewButtonTest, TheGreyUnlockStandsAloneAndAResetHidesEveryButton) {
    bar->SetGrayUnlockButton();
    EXPECT_TRUE(bar->UnlockGray());
    EXPECT_FALSE(Shown(bar->_unlockWithoutCostButton));
    bar->SetUnlockButton([] {});
    EXPECT_FALSE(bar->UnlockGray());
    EXPECT_TRUE(Shown(bar->_unlockWithoutCostButton));

    // Skip, ad, grey unlock and timer are all turned on first, so that the one ResetView below has
    // something of each to clear.
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [] {}, false);
    bar->SetAdButton([] {});
    bar->SetGrayUnlockButton();
    bar->StartTimerForActionText(30);
    bar->ResetView();
    // The object's name is added to the message because a failure inside the loop would otherwise
    // not tell which button stayed visible.
    for (const MiniInfoViewButton* button :
         {bar->_skipButton.Get(), bar->_adButton.Get(), bar->_unlockWithoutCostButton.Get()})
        EXPECT_FALSE(button->IsShown()) << button->gameObject().name();
    EXPECT_FALSE(bar->UnlockGray());
    EXPECT_FALSE(bar->TimerShown());
}

// The number of bubble ads counts only while caps are on: on with 0 hides the button, on with 2
// shows it, and off with 0 still shows it.
TEST_F(MiniInfoViewButtonTest, TheBubbleAdShowsUnlessCappedAdsHaveNoneLeftForBubbles) {
    struct Case {
        bool capsOn;
        int bubbleAds;
        bool shown;
    } cases[] = {{true, 0, false}, {true, 2, true}, {false, 0, true}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(made);
        engine::Prefs::Use(
            std::make_shared<engine::MemoryPreferenceStore>());  // no window left from a case before
        // The counter gives each controller its own name and, read by the trace before it goes up,
        // labels a failure with the case index 0, 1 or 2.
        AdController& caps = Spawn<AdController>("Ads" + std::to_string(made++));
        caps.IsActive = c.capsOn;
        caps.AdDatas = {{AdLocation::Bubble, c.bubbleAds, 60}};
        // The limits are filled in after the spawn, so a frame passes with them in place before
        // the bar asks about ads.
        RunFrames(1);
        bar->ResetView();
        bar->SetBubbleAdButton([] {});
        EXPECT_EQ(Shown(bar->_bubbleAdClaimButton), c.shown);
        // The frame after Destroy lets the removal finish, so the next case does not start with
        // two controllers alive.
        engine::Destroy(caps.gameObject());
        RunFrames(1);
    }
}

// A bar that has just woken shows only the question mark of these four parts; ResetView is what
// brings the title and picture back.
TEST_F(MiniInfoViewButtonTest, TheEmptyBarHidesItsTitleAndPictureAndTheTutorialsTapsRunTheirAction) {
    EXPECT_FALSE(bar->_titleText.Get()->gameObject().activeSelf());
    EXPECT_FALSE(bar->_itemImage.Get()->gameObject().activeSelf());
    EXPECT_FALSE(bar->_itemLevelText.Get()->gameObject().activeSelf());
    EXPECT_TRUE(bar->questionMarkGo.Get()->activeSelf());
    bar->ResetView();
    EXPECT_TRUE(bar->_titleText.Get()->gameObject().activeSelf());
    EXPECT_TRUE(bar->_itemImage.Get()->gameObject().activeSelf());
    bar->ActiveTitleText(false);
    EXPECT_FALSE(bar->_titleText.Get()->gameObject().activeSelf());

    int free = 0;
    bar->OnTutorialFreeUnlockClick();  // nothing kept: only the sound
    // Both tutorial handlers run the same kept action and neither uses it up, so one click through
    // each gives 2.
    bar->SetTutorialFreeUnlockButton([&] { ++free; });
    bar->OnTutorialFreeUnlockClick();
    bar->OnTutorialSkipButton();
    EXPECT_EQ(free, 2);
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [] {}, false);
    // Passing null also replaces the kept action, so the click that follows leaves the count at 2.
    bar->SetTutorialFreeButton(nullptr);  // the tutorial's own buttons stand in for skip and ad
    EXPECT_FALSE(Shown(bar->_skipButton));
    bar->OnTutorialFreeUnlockClick();
    EXPECT_EQ(free, 2);
}

}  // namespace
}  // namespace game::testing
