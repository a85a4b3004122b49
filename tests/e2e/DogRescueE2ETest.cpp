/*
 * Plays the Dog Rescue event inside the running game and checks the pay, the texts on screen and
 * the saved record together. The tests act through taps on scene paths, or through direct calls to
 * the event handler when only the token count matters, then let game time run until the views have
 * caught up. Start opens the game again over the same saved preferences, so a test can kill it,
 * move the clock or switch the event off in between. Pointers into the scene are good only until
 * the next Start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/Records/DogRescueEventProgressData.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventEndPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventIcon.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventProgressCoreButton.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventTokenCollectAnimation.h"
#include "game/MainGame/EventsPassive/DogRescue/PictureView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/LiveEventRun.h"

namespace {

using game::DogRescueEventHandler;
using game::DogRescueEventProgressData;

constexpr const char* kPlay = "GameplayCanvas/DogRescueEventPlayPopup";
constexpr const char* kEnd = "GameplayCanvas/DogRescueEventEndPopup";
constexpr const char* kButton =
    "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip/DogRescueEventProgressCoreButton";

/// The whole game in-process on a Wednesday morning, with Dog Rescue switched
/// on from level 1 by the remote configuration (a run from Wednesday 00:00
/// for two days, the default goals 5, 10, 20, 35 and 50), or off when the
/// test restarts it so.
class DogRescueE2ETest : public LiveEventRun {
protected:
    // The JSON is handed to the base class under its configuration key, and Start(true) opens the
    // first game before the test body runs. The duration of 48 is in hours, which puts the end at
    // Friday 00:00.
    DogRescueE2ETest()
        : LiveEventRun(
              {{"dogrescueconfig",
                R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":48})"}}) {
        Start(true);
    }

    static game::DialogueView* Dialogue() {
        return game::GameplayUIManager::TryGetView<game::DialogueView>();
    }
    // Empty when no dialogue plays, whether the view is missing, inactive or without a playing
    // container, so a poll can compare the id without checking each case itself.
    static std::string DialogueTree() {
        game::DialogueView* view = Dialogue();
        if (view == nullptr || !view->IsActive() || view->DialogueContainerPlaying() == nullptr) return {};
        return view->DialogueContainerPlaying()->treeId.stringId;
    }
    /// The run's opening at the home: the picture, the start dialogue, then the play popup.
    void ThroughOpening() {
        ASSERT_TRUE(RunUntil([] { return !harness_world_pictures().empty(); }, 10.0));
        harness->RunGameSeconds(0.5);
        harness_world_pictures().front()->OnTap();
        ASSERT_TRUE(RunUntil([] { return DialogueTree() == "DogRescue_Start"; }));
        harness->RunGameSeconds(2.5);
        Dialogue()->OnSkipButtonClick();
        ASSERT_TRUE(RunUntil([&] { return Active(kPlay); }));
        harness->RunGameSeconds(1.0);
    }
    static std::vector<game::PictureView*> harness_world_pictures() {
        return engine::World::Current()->FindObjectsOfType<game::PictureView>();
    }
    /// From the opening at the home into the board, where the button shows.
    void EnterFromPopup() {
        ThroughOpening();
        TapPath(std::string(kPlay) + "/Panel/MergeButton");
        ASSERT_TRUE(RunUntil([&] { return Active(kButton); }, 10.0));
        harness->RunGameSeconds(1.0);
    }

    static DogRescueEventHandler& Event() { return *DogRescueEventHandler::Instance(); }
    // Reads the saved preferences rather than the handler's memory, so an expectation on it also
    // proves that the change was written by then.
    static DogRescueEventProgressData Stored() {
        return engine::json::Read<DogRescueEventProgressData>(
            engine::Prefs::GetString(game::PrefsKeys::DOG_RESCUE_EVENT_DATA_KEY));
    }
    // Returns a marker for a missing object or text component, so a wrong path fails a comparison
    // visibly instead of passing for an empty text.
    std::string Text(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    /// Collects n level-1 tokens as the token item does, at once.
    static void Collect(int n) {
        // The order matters: the first call adds to the pending count, the second moves that count
        // into the levels. With 7 tokens the pending count goes to 7 and back to 0, while the
        // first goal takes 5 and the second keeps 2.
        Event().IncreaseRemainingProgress(n);
        Event().AddProgressToEventIfNeeded();
    }
};

TEST_F(DogRescueE2ETest, SevenTokensCompleteTheFirstGoalAndItsClaimPaysAtOnceThenShowsTheNextGoal) {
    EnterFromPopup();
    DogRescueEventProgressData record = Stored();
    EXPECT_TRUE(record.isEventAnnounced);
    EXPECT_TRUE(record.isEventStart);
    EXPECT_EQ(record.EventRunCount, 1);
    EXPECT_EQ(record.dataId, "DogRescueDefault");  // the other set has no condition

    Collect(7);  // goals 5, 10, 20, ...
    record = Stored();
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.actualProgress, 2);
    EXPECT_EQ(record.remainToAddProgress, 0);
    // The record already stands at 2 of 10 on the second goal, yet the button is expected to show
    // the unclaimed first goal as 5/5 once its display has had time to catch up.
    harness->RunGameSeconds(1.5);
    EXPECT_EQ(Text(std::string(kButton) + "/ProgressButton/Progress"), "5/5");
    EXPECT_TRUE(Active(std::string(kButton) + "/ProgressButton/GoButton"));

    const int coins = game::DataManager::Coin();
    TapPath(std::string(kButton) + "/ProgressButton/GoButton");
    // Paid in the tap, before the view closes.
    EXPECT_EQ(game::DataManager::Coin(), coins + 50);
    EXPECT_EQ(Stored().currentRewardIndex, 1);
    Claim();
    EXPECT_EQ(Text(std::string(kButton) + "/ProgressButton/Progress"), "2/10");
    EXPECT_FALSE(Active(std::string(kButton) + "/ProgressButton/GoButton"));
    EXPECT_EQ(game::DataManager::Coin(), coins + 50);
}

TEST_F(DogRescueE2ETest, TheIconThePlayPopupAndTheButtonShowTheSameTimeFromOneTick) {
    EnterFromPopup();
    TapPath(std::string(kButton) + "/ProgressButton");  // nothing to claim: the play popup
    ASSERT_TRUE(RunUntil([&] { return Active(kPlay); }));
    game::DogRescueEventIcon* icon = DogRescueEventHandler::EventIcon();
    ASSERT_NE(icon, nullptr);
    engine::Text* iconText = icon->_remainingTimerText.Get();
    const struct {
        engine::TimeSpan left;
        const char* text;
    } cases[] = {{engine::TimeSpan(1, 4, 20, 30), "1d 4h 20m"},
                 {engine::TimeSpan(0, 3, 5, 40), "3h 5m"},
                 {engine::TimeSpan(0, 0, 12, 7), "12m 7s"},
                 {engine::TimeSpan(0, 0, 0, 45), "45s"}};
    int ticks = 0;
    engine::Subscription counted = Event().SubscribeTimerTick([&](const std::string&) { ++ticks; });
    for (const auto& entry : cases) {
        // Just after a tick, the end moves; the next tick, a second later, shows it everywhere.
        const int before = ticks;
        ASSERT_TRUE(RunUntil([&] { return ticks > before; }, 2.0));
        // The extra 1.5 seconds cover the second until the next tick and leave half a second spare
        // against rounding down. For the last case the end is set 46.5 seconds ahead, about 45.5
        // remain at the tick, and the text reads 45s.
        Event()._eventEndTime = game::CustomTime::Now() + entry.left + engine::TimeSpan(0, 0, 0, 1, 500);
        const int moved = ticks;
        ASSERT_TRUE(RunUntil([&] { return ticks > moved; }, 2.0));
        EXPECT_EQ(Text(std::string(kPlay) + "/Panel/Timer"), entry.text);
        EXPECT_EQ(Text(std::string(kButton) + "/ProgressButton/Timer"), entry.text);
        EXPECT_EQ(iconText->text(), entry.text);
    }
}

TEST_F(DogRescueE2ETest, ACollectedTokenIsCountedAndGoneInTheTapAndAKillRightAfterCountsItOnce) {
    EnterFromPopup();
    game::Cell& cell = *EmptyCells().front();
    ASSERT_NE(Place("L3_DogRescueToken", cell), nullptr);
    game::BoardManager::Instance()->SaveBoardData();
    harness->RunGameSeconds(0.5);
    const std::string path = "CoreGameplay/BoardParent/Board/" + cell.gameObject().name();
    TapPath(path);
    harness->RunGameSeconds(0.3);
    TapPath(path);
    // The tap's frame wrote both: the count, and the board without the token.
    DogRescueEventProgressData record = Stored();
    EXPECT_EQ(record.currentLevel, 1);  // 8 tokens: 5, then 3 of 10
    EXPECT_EQ(record.actualProgress, 3);
    EXPECT_EQ(engine::Prefs::GetString(game::PrefsKeys::Sync_PlayerData).find("L3_DogRescueToken"),
              std::string::npos);
    std::vector<game::DogRescueEventTokenCollectAnimation*> flights =
        harness->world().FindObjectsOfType<game::DogRescueEventTokenCollectAnimation>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->Count(), 5);

    // cell and flights point into the game that ends here, so nothing below uses them.
    Start(true);  // killed while the tokens fly
    EnterFromHome();
    EXPECT_EQ(OnBoard("L3_DogRescueToken"), 0);
    record = Stored();
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.actualProgress, 3);
    EXPECT_EQ(record.remainToAddProgress, 0);

    // A second token of 8 completes the next level too: two levels wait, and one tap pays both in one view.
    Collect(8);
    // The 3 kept from before and the 8 new ones make 11: 10 finish the second goal and 1 counts
    // towards the third, whose goal is 20.
    EXPECT_EQ(Stored().currentLevel, 2);
    EXPECT_EQ(Stored().actualProgress, 1);
    // Taken after Collect and before the tap, so a payment made by Collect itself would make the
    // sums below fall short.
    const int coins = game::DataManager::Coin();
    const int energy = game::DataManager::Energy();
    harness->RunGameSeconds(1.5);
    EXPECT_TRUE(Active(std::string(kButton) + "/ProgressButton/GoButton"));
    EXPECT_EQ(Text(std::string(kButton) + "/ProgressButton/Progress"), "5/5");
    // Tapping the progress button itself claims here because levels are waiting; with nothing to
    // claim the same tap opens the play popup.
    TapPath(std::string(kButton) + "/ProgressButton");
    ASSERT_TRUE(RunUntil([] { return RewardSlots() > 0; }, 3.0));
    EXPECT_EQ(RewardSlots(), 2);  // 50 + 50 coins merged, 20 energy
    EXPECT_EQ(game::DataManager::Coin(), coins + 100);
    EXPECT_EQ(game::DataManager::Energy(), energy + 20);
    Claim();
    EXPECT_EQ(Text(std::string(kButton) + "/ProgressButton/Progress"), "1/20");
}

// Finishes all five goals inside the window and checks that the handler raises its end event once,
// although the window's own end still follows.
TEST_F(DogRescueE2ETest, AnEarlyCompletionEndsTheRunOnceEvenWhenTheGameStaysOpenPastTheWindow) {
    EnterFromPopup();
    int ends = 0;
    engine::Subscription counted = DogRescueEventHandler::OnDogRescueEventEnd.Add([&] { ++ends; });
    const int gems = game::DataManager::Gem();
    // The goals add up to 120, so this leaves no token over. Nothing is tapped afterwards: the
    // last goal ends the run and pays all five rewards within this call, as the checks that follow
    // run no frame in between.
    Collect(120);  // every level: 5 + 10 + 20 + 35 + 50
    EXPECT_TRUE(Stored().isEventComplete);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Stored().currentRewardIndex, 5);
    EXPECT_EQ(game::DataManager::Gem(), gems + 5 + 10 + 25);
    Claim();
    ASSERT_TRUE(RunUntil([] { return DialogueTree() == "DogRescue_Complete"; }));
    EXPECT_TRUE(Stored().isEventEnded);
    EXPECT_TRUE(RunUntil([&] { return !Active(kButton); }, 2.0));
    harness->RunGameSeconds(2.5);
    Dialogue()->OnSkipButtonClick();
    ASSERT_TRUE(RunUntil([&] { return Active(kEnd); }));
    EXPECT_EQ(Text(std::string(kEnd) + "/Panel/InfoBubble/Text"), "Yay! All gifts received!");
    harness->RunGameSeconds(1.0);
    TapPath(std::string(kEnd) + "/Panel/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return !Active(kEnd); }));

    // The window's end passes with the game open: nothing more.
    Event()._eventEndTime = game::CustomTime::Now() + engine::TimeSpan(0, 0, 0, 2);
    int dialogues = 0;
    int popups = 0;
    for (int i = 0; i < 60; ++i) {
        harness->RunGameSeconds(0.1);
        if (!DialogueTree().empty()) ++dialogues;
        if (Active(kEnd)) ++popups;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(dialogues, 0);
    EXPECT_EQ(popups, 0);
}

// Lets two runs in a row expire while the game is closed. The first pays its unclaimed level at
// the next start and closes with a dialogue and the popup; the second shows the popup alone.
TEST_F(DogRescueE2ETest, ARunOutOfTimeWhileClosedEndsAfterTheNextStartAndTheSecondRunSkipsTheDialogue) {
    EnterFromPopup();
    Collect(6);  // level 1 done, unpaid
    LeaveBoard();
    const int coins = game::DataManager::Coin();
    options.clock = "2024-05-03T09:00:00Z";  // Friday: the window closed on Thursday night
    Start(true);
    DogRescueEventProgressData record = Stored();
    EXPECT_TRUE(record.canReplaceEventItem);
    EXPECT_EQ(record.currentRewardIndex, 1);
    EXPECT_EQ(game::DataManager::Coin(), coins + 50);
    Claim();
    EXPECT_TRUE(Stored().isEventEnded);
    ASSERT_TRUE(RunUntil([] { return DialogueTree() == "DogRescue_Uncomplete"; }));
    harness->RunGameSeconds(2.5);
    Dialogue()->OnSkipButtonClick();
    ASSERT_TRUE(RunUntil([&] { return Active(kEnd); }));
    EXPECT_EQ(Text(std::string(kEnd) + "/Panel/InfoBubble/Text"), "Let's try harder next time! ");
    harness->RunGameSeconds(1.0);
    TapPath(std::string(kEnd) + "/Panel/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return !Active(kEnd); }));
    // Read after the popup closed, when the record has been renewed for the next run: the run
    // count is up by one and the start flag is cleared.
    record = Stored();
    EXPECT_EQ(record.EventRunCount, 2);
    EXPECT_FALSE(record.isEventStart);

    // The next week's run, let lapse too: its end shows the popup without a dialogue.
    options.clock = "2024-05-08T09:00:00Z";
    Start(true);
    // The opening of the second run still waits for the start dialogue; only the dialogue at its
    // end is left out.
    ThroughOpening();
    TapPath(std::string(kPlay) + "/Panel/CloseButton");
    options.clock = "2024-05-10T09:00:00Z";
    Start(true);
    bool dialogue = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Latches on each poll, so a dialogue that comes and goes before the popup is noticed
            // too.
            dialogue = dialogue || !DialogueTree().empty();
            return Active(kEnd);
        },
        10.0));
    EXPECT_FALSE(dialogue);
    EXPECT_EQ(Stored().EventRunCount, 2);
}

// Leaves tokens in three places, on the board, in storage and among the gifts, and follows them
// through a switched-off start, the end of the run and the board entry that turns them into coins.
TEST_F(DogRescueE2ETest, LeftoverTokensArePaidOnceAndGoneAndAnEntryWhileSwitchedOffChangesNothing) {
    EnterFromPopup();
    std::vector<game::Cell*> empty = EmptyCells();
    Place("L1_DogRescueToken", *empty[0]);
    // Place is used to make the item; it is then taken off its cell and handed to the storage. The
    // cast further down needs the token's class to implement IStorageItem.
    game::BaseItem* stored = Place("L2_DogRescueToken", *empty[1]);
    stored->ResetCell();
    dynamic_cast<game::IStorageItem*>(stored)->OnEnterStorage();
    game::GameStorageHandler::Instance()->OnDropItem(0, stored, {});
    game::DataManager::Instance()->AddRewardValue(game::RewardData(std::string("L1_DogRescueToken"), 1),
                                                  true);
    game::BoardManager::Instance()->SaveBoardData();
    LeaveBoard();

    // Switched off: the entry leaves the saved run and the tokens as they were.
    const std::string saved = engine::Prefs::GetString(game::PrefsKeys::DOG_RESCUE_EVENT_DATA_KEY);
    Start(false);
    EnterFromHome();
    EXPECT_FALSE(Active(kButton));
    EXPECT_EQ(engine::Prefs::GetString(game::PrefsKeys::DOG_RESCUE_EVENT_DATA_KEY), saved);
    EXPECT_EQ(OnBoard("L1_DogRescueToken"), 1);
    // A token collected meanwhile joins the stored pending count and changes nothing else.
    Event().IncreaseRemainingProgress(3);
    DogRescueEventProgressData record = Stored();
    EXPECT_EQ(record.remainToAddProgress, 3);
    EXPECT_TRUE(record.isEventStart);
    LeaveBoard();

    // On again, the run over: board, gift and stored tokens are paid once and gone.
    options.clock = "2024-05-03T09:00:00Z";
    Start(true);  // no level was reached: no rewards, the end dialogue and popup
    ASSERT_TRUE(RunUntil([] { return DialogueTree() == "DogRescue_Uncomplete"; }));
    harness->RunGameSeconds(2.5);
    Dialogue()->OnSkipButtonClick();
    ASSERT_TRUE(RunUntil([&] { return Active(kEnd); }));
    harness->RunGameSeconds(1.0);
    TapPath(std::string(kEnd) + "/Panel/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return !Active(kEnd); }));
    EXPECT_TRUE(Stored().canReplaceEventItem);  // kept by the renewal
    // Taken at the home, since the payment is made on entering the board: 2 coins for each level-1
    // token and 6 for the level-2 one, 10 in all. The entry also clears canReplaceEventItem, which
    // is still set until then.
    const int coins = game::DataManager::Coin();
    EnterFromHome();
    EXPECT_EQ(game::DataManager::Coin(), coins + 2 + 6 + 2);
    EXPECT_EQ(OnBoard("L1_DogRescueToken"), 0);
    EXPECT_EQ(Gifts().GetItemCount("L1_DogRescueToken"), 0);
    EXPECT_EQ(game::GameStorageHandler::Instance()->GetItemCount("L2_DogRescueToken"), 0);
    EXPECT_FALSE(Stored().canReplaceEventItem);
    Claim();
    const int after = game::DataManager::Coin();
    LeaveBoard();
    EnterFromHome();
    EXPECT_EQ(game::DataManager::Coin(), after);
}

}  // namespace
