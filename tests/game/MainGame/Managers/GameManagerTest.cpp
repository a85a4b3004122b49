/*
 * Runs the game flow from the first frame to the home, onto the board and back, and checks it
 * mainly by the order of the calls it leaves in the log. The hooks and board steps write lines
 * through Trace, the features write lines of their own, and Calls reads both back as one sequence.
 * Boot has to come first in a test, because the manager's object is off until then; EnterBoard
 * afterwards runs frames until an entry has ended. A changed call order in the flow therefore
 * shows up as a changed list here.
 */
#include "game/MainGame/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/MainGame/DataManagement/CurrentDataHandlers.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/IAPOffers/ChristmasOfferHandler.h"
#include "game/MainGame/IAPOffers/IAPOffersHandler.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Managers/CoreGameplayManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/MobileBlur/BlurHandler.h"
#include "game/MainGame/MobileBlur/MobileBlur.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game {
namespace {

// The prefix marks the line for Calls, which strips it again, so the expected lists hold the bare
// text.
void Trace(const std::string& line) {
    engine::Log::Info("trace: " + line);
}

/// The game flow over the save side: the back stack, both cameras, the
/// tutorials, every feature the flow calls, the transition screen, the home
/// panel, and a GameManager whose board template traces each board step.
/// The game manager's object stays off until Boot, as the start-up keeps it.
class GameManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the session's world is there for the objects
    // created here. GameManager is added to an inactive object, which leaves time to set its hooks
    // and board template before it wakes in Boot.
    GameManagerTest() {
        engine::ContentFolder::SetRoot(BLOOMVALE_SOURCE_DIR "/content");
        engine::Application::Reset();
        // Switched on here so that the first-frame test can see the flow switch it off.
        engine::Input::SetMultiTouchEnabled(true);
        stack = &engine::GameObject::Create("Stack").AddComponent<StackHandler>();
        CameraRefHolder& cameras = engine::GameObject::Create("Cameras").AddComponent<CameraRefHolder>();
        metaCamera = &engine::GameObject::Create("Meta Camera");
        engine::GameObject::Create("BlurHandler").AddComponent<BlurHandler>();
        cameras.MetaCamera = metaCamera;
        cameras.GameplayCamera = &engine::GameObject::Create("Gameplay Camera");
        tutorials = &engine::GameObject::Create("Tutorials").AddComponent<TutorialManager>();
        // With the tutorials off the game starts at the home. The core introduction test turns
        // them on again before it boots.
        tutorials->isTutorialActive = false;
        engine::GameObject& features = engine::GameObject::Create("Features");
        features.AddComponent<IAPOffersHandler>();
        features.AddComponent<ChristmasOfferHandler>();
        features.AddComponent<BonusBankHandler>();
        features.AddComponent<TreasureHuntHandler>();
        features.AddComponent<DailyRewardManager>();
        features.AddComponent<DailyTaskManager>();
        features.AddComponent<BalloonRiseHandler>();
        features.AddComponent<FoodTruckEventHandler>();
        features.AddComponent<MergeManiaEventHandler>();
        features.AddComponent<DogRescueEventHandler>();
        features.AddComponent<HalloweenManager>();

        engine::GameObject& transitionObject = engine::GameObject::Create("Transition");
        transitionObject.SetActive(false);
        transition = &transitionObject.AddComponent<TransitionView>();
        GlobalUIManager& global = engine::GameObject::Create("Global").AddComponent<GlobalUIManager>();
        global.views = {transition};
        global.MapViews();
        engine::GameObject& homeObject = engine::GameObject::Create("Home");
        homeObject.SetActive(false);
        home = &homeObject.AddComponent<HomePanel>();
        // This registry has to exist already, made by the session, as nothing above creates it.
        // The home panel is appended, not assigned, so views listed there earlier stay, and
        // MapViews runs again to include it.
        GameplayUIManager* views = GameplayUIManager::Instance();
        views->views.emplace_back(home);
        views->MapViews();

        gameObject = &engine::GameObject::Create("GameManager");
        gameObject->SetActive(false);
        game = &gameObject->AddComponent<GameManager>();
        game->_coreGamePlayManager =
            StartupScene::BoardTemplate([](engine::GameObject& root, CoreGameplayManager& board) {
                // The savers are plain behaviours, because the tests look only at whether they are
                // recorded on entry and dropped on exit.
                engine::GameObject& savers = engine::GameObject::Create("Savers", &root);
                board.boardDataHandler = &savers.AddComponent<engine::Behaviour>();
                board.gameStorageHandler = &savers.AddComponent<engine::Behaviour>();
                board.onGameplayStartEvent.AddListener(&board, [] { Trace("onGameplayStartEvent"); });
                // Each step does nothing but trace its name, so the feature calls that the flow
                // makes between two steps can be placed exactly.
                board.boardSteps = {[] { Trace("itemsFactory"); },
                                    [] { Trace("boardData"); },
                                    [] { Trace("board"); },
                                    [] { Trace("boardAreas"); },
                                    [] { Trace("orders"); },
                                    [] { Trace("storage"); },
                                    [] { Trace("mergeHint"); },
                                    [] { Trace("itemMover"); },
                                    [] { Trace("characterGiftView"); }};
            });
        game->topBarInit = [] { Trace("TopBar.Init"); };
        game->localNotificationsInit = [] { Trace("LocalNotificationManager.Init"); };
        game->tryShowRateUs = [](int level) { Trace("RateUs " + std::to_string(level)); };
        game->setTopBarAddButtons = [](bool, bool, bool) { Trace("plus buttons"); };
        // This counts every exit signal and not just departures from a board: the first frame
        // raises it too, before any board exists.
        exits = game->coreGameplayExit.Add([this] { ++exitCount; });
    }
    // The content root is static state that outlives the fixture, so it is put back for whatever
    // runs next in the process.
    ~GameManagerTest() override { engine::ContentFolder::SetRoot("content"); }

    void RunFrames(int count) { session.save.engine.RunFrames(count); }
    // Switching the object on wakes the manager with the set-up done by the constructor; the
    // frames after it run its first-frame work. Anything that decides how the game starts must be
    // set before this call.
    void Boot() {
        gameObject->SetActive(true);
        RunFrames(2);
    }
    /// The flow's calls logged since the capture began, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const engine::LogEntry& entry : log.Entries()) {
            // Warnings, such as the one for an ignored second entry, stay out of the sequence.
            if (entry.level != engine::LogLevel::Info) continue;
            std::string text = entry.text;
            // Searching backwards from position 0 can match only at the start of the text. A trace
            // may contain spaces, as in "plus buttons"; other lines count only with a bracket and
            // without a space.
            if (text.rfind("trace: ", 0) == 0) {
                // The prefix is seven characters long, so "trace: RateUs 7" becomes "RateUs 7".
                calls.push_back(text.substr(7));
            } else if (text.find('(') != std::string::npos && text.find(' ') == std::string::npos) {
                calls.push_back(text);  // a feature's own line: "Class.Method(args)"
            }
        }
        return calls;
    }
    /// Frames until the board entry has ended; the game time it took.
    double EnterBoard() {
        const double start = engine::Time::TimeSinceStart();
        game->StartCoreGameplay();
        // The limit of 120 frames lets a stuck entry end the loop and fail the caller's checks
        // instead of hanging the test run.
        for (int frame = 0; frame < 120 && game->IsEnteringBoard(); ++frame)
            RunFrames(1);
        return engine::Time::TimeSinceStart() - start;
    }

    // Members are destroyed in reverse order, so the world also outlives the capture and the
    // subscription below.
    testing::ProgressionSession session;  // first: it makes the world
    // Capturing starts with the fixture, so a test that wants only later calls clears it after
    // Boot.
    engine::LogCapture log;
    StackHandler* stack = nullptr;
    engine::GameObject* metaCamera = nullptr;
    // The fixture gives the camera no MobileBlur itself, so a missing component reads as not
    // blurred.
    bool Blurred() const {
        MobileBlur* blur = metaCamera->GetComponent<MobileBlur>();
        return blur != nullptr && blur->enabled();
    }
    TutorialManager* tutorials = nullptr;
    TransitionView* transition = nullptr;
    HomePanel* home = nullptr;
    engine::GameObject* gameObject = nullptr;
    GameManager* game = nullptr;
    engine::Subscription exits;
    int exitCount = 0;
};

TEST_F(GameManagerTest, FirstFrameSetsTheScreenCallsTheFeaturesOnceInOrderAndOpensTheHome) {
    Boot();
    RunFrames(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 144);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_TRUE(engine::Application::neverSleep());
    // The number in brackets is the level, 1 in a new session. DailyTaskManager has no line here
    // because its Initialize comes with the board entry.
    const std::vector<std::string> expected = {
        "TopBar.Init",
        "IAPOffersHandler.CheckForStartOffer()",
        "LocalNotificationManager.Init",
        "BonusBankHandler.Initialize()",
        "TreasureHuntHandler.Init(1)",
        "ChristmasOfferHandler.Init(1)",
        "BalloonRiseHandler.Init()",
        "FoodTruckEventHandler.Init()",
        "MergeManiaEventHandler.Init(1)",
        "DogRescueEventHandler.Init(1)",
        // the return home, once per run
        "MergeManiaEventHandler.WaitAndAddProgress(1)",
        "DailyRewardManager.Initialize()",
        "HalloweenManager.Initialize()",
        "plus buttons",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(exitCount, 2);  // the first frame, then the return home
    EXPECT_TRUE(home->IsActive());
    EXPECT_FALSE(transition->IsActive());
    EXPECT_FALSE(GameManager::IsCoreGameplayActive());
}

TEST_F(GameManagerTest, LevelChangeReachesEveryFeatureOnceInOrderAlsoWithTheBoardOpen) {
    Boot();
    EnterBoard();
    log.Clear();
    // The event is raised directly, so no experience has to be earned first. The calls of the
    // entry were cleared just before, and comparing the full list catches a listener that is
    // registered twice as well as one that is missing or out of order.
    ExperienceLevelManager::OnLevelChange.Invoke(7);
    const std::vector<std::string> expected = {
        "RateUs 7",
        "DailyRewardManager.Initialize()",
        "MergeManiaEventHandler.OnLevelChange(7)",
        "FoodTruckEventHandler.OnLevelChange(7)",
        "DogRescueEventHandler.OnLevelChange(7)",
        "BonusBankHandler.OnLevelChange(7)",
        "TreasureHuntHandler.Init(7)",
        "ChristmasOfferHandler.Init(7)",
        "BalloonRiseHandler.OnLevelChange(7)",
        "DailyTaskManager.OnLevelChange(7)",
        "HalloweenManager.OnLevelChange(7)",
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(GameManagerTest, BoardEntryBlocksTheBackKeyOnceRunsTheBoardInOrderAndCompletesAfterTheDelay) {
    Boot();
    log.Clear();
    game->StartCoreGameplay();
    EXPECT_TRUE(GameManager::IsCoreGameplayActive());
    EXPECT_EQ(stack->BackBlockCount(), 1);
    // Blocks are counted, and the single running entry will release only one. If this call added a
    // second, the back key would stay blocked after the entry had ended.
    game->StartCoreGameplay();  // a second entry while one runs
    EXPECT_EQ(stack->BackBlockCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ignored"));
    EXPECT_FALSE(home->IsActive());
    // The board's savers are recorded once its managers have woken.
    EXPECT_NE(CurrentDataHandlers::BoardDataHandler(), nullptr);
    EXPECT_NE(CurrentDataHandlers::GameStorageHandler(), nullptr);
    EXPECT_EQ(CurrentDataHandlers::LevelManager(), CoreLevelManager::Instance());
    EXPECT_NE(CoreLevelManager::Instance(), nullptr);

    // No frame has run since the entry began, so this is still its starting time. The bound of two
    // seconds ends the loop if the entry never finishes.
    const double start = engine::Time::TimeSinceStart();
    while (game->IsEnteringBoard() && engine::Time::TimeSinceStart() - start < 2.0)
        RunFrames(1);
    EXPECT_GE(engine::Time::TimeSinceStart() - start, CoreGameplayManager::kCompletionDelaySeconds);
    EXPECT_EQ(stack->BackBlockCount(), 0);
    EXPECT_FALSE(transition->IsActive());
    EXPECT_TRUE(Blurred());
    // FoodTruckEventHandler.OnCoreGamePlayStart() belongs in the list twice: once between
    // mergeHint and itemMover, together with the daily task set-up, and once more among the calls
    // that follow the last board step.
    const std::vector<std::string> expected = {
        "onGameplayStartEvent",
        "itemsFactory",
        "boardData",
        "board",
        "boardAreas",
        "orders",
        "storage",
        "mergeHint",
        "DailyTaskManager.Initialize()",
        "FoodTruckEventHandler.OnCoreGamePlayStart()",
        "itemMover",
        "characterGiftView",
        "BalloonRiseHandler.OnCoreGameplayStart()",
        "FoodTruckEventHandler.OnCoreGamePlayStart()",
        "DogRescueEventHandler.OnCoreGamePlayStart()",
        "DailyTaskManager.OnCoreGamePlayStart()",
        "HalloweenManager.OnCoreGameplayEnter()",
        "plus buttons",
    };
    EXPECT_EQ(Calls(), expected);
    GameplayView* screen = CoreUIManager::GetView<GameplayView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(screen->IsBackButtonOn());  // on after its own delay
    // The delay is turned into frames at sixty a second. The two extra frames cover the fraction
    // that the cast cuts off and the frame in which the button is switched on.
    RunFrames(static_cast<int>(GameplayView::kBackButtonDelaySeconds * 60) + 2);
    EXPECT_TRUE(screen->IsBackButtonOn());

    // Leaving: the back button goes home with the task view asked for.
    log.Clear();
    // The count is compared with its value before the press, so exactly one more signal shows that
    // the second press had no effect.
    const int exitsBefore = exitCount;
    // The press may destroy the screen before it returns, so from here on it is reached only
    // through this weak reference; the plain pointer could dangle.
    engine::Weak<GameplayView> leaving(screen);
    screen->backButton.Get()->Press();  // the transition has no animation: the board goes at once
    if (GameplayView* still = leaving.Get()) still->OnMetaVisitClick();  // a second press does nothing
    RunFrames(2);
    EXPECT_EQ(leaving.Get(), nullptr);
    EXPECT_EQ(CoreGameplayManager::Instance(), nullptr);
    // The recorded saver must go with its board, or later code would be handed a destroyed object.
    EXPECT_EQ(CurrentDataHandlers::BoardDataHandler(), nullptr);
    EXPECT_FALSE(GameManager::IsCoreGameplayActive());
    EXPECT_FALSE(Blurred());
    EXPECT_EQ(exitCount, exitsBefore + 1);
    EXPECT_TRUE(home->IsActive());
    const std::vector<std::string> leave = {"BalloonRiseHandler.OnCoreGameplayExit()",
                                            "HomePanel.OnMetaTaskButtonClick()"};
    EXPECT_EQ(Calls(), leave);  // tutorials off: the meta introduction counts as done
}

// In both cases the entry is cut short after it has blocked the back key and shown itself as
// active. It has to undo all of that, whichever way the board goes.
TEST_F(GameManagerTest, ADestroyDuringTheEntryWaitsAndTheEntryStillReleasesEverything) {
    struct Case {
        const char* name;
        bool destroyBoardObject;  // the board dies outright instead of through the flow
    } cases[] = {{"asked through the flow", false}, {"board object destroyed", true}};
    Boot();
    // Both cases share one boot, so the second also shows that the first left the flow able to
    // enter again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->StartCoreGameplay();
        RunFrames(1);  // the board exists and is in its set-up
        CoreGameplayManager* board = CoreGameplayManager::Instance();
        ASSERT_NE(board, nullptr);
        // The deferral applies only during set-up. Without this check the test could pass on a
        // board that had already finished.
        ASSERT_TRUE(board->IsInitializing());
        if (c.destroyBoardObject) {
            // The flow is not told about this, so the running entry has to notice by itself that
            // its board is gone.
            engine::DestroyImmediate(board->gameObject());
        } else {
            game->DestroyCurrentBoard();
            EXPECT_NE(CoreGameplayManager::Instance(), nullptr);  // deferred
        }
        // Thirty frames leave room for the entry to end and for the deferred destroy to follow it.
        RunFrames(30);
        EXPECT_FALSE(game->IsEnteringBoard());
        EXPECT_EQ(CoreGameplayManager::Instance(), nullptr);
        EXPECT_FALSE(GameManager::IsCoreGameplayActive());
        EXPECT_EQ(stack->BackBlockCount(), 0);
        EXPECT_FALSE(transition->IsActive());
    }
    EnterBoard();  // the flow still enters afterwards
    EXPECT_NE(CoreGameplayManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, RunningCoreIntroductionStartsOnTheBoardAndTheFirstReturnStartsTheEventsOnce) {
    tutorials->isTutorialActive = true;
    // The tutorial data must be in place before Boot, since the first frame chooses between the
    // home and the board by it.
    tutorials->AddTutorialPlayerData(std::make_shared<TutorialPlayerData>(
        TutorialPlayerData{TutorialType::CoreIntroduction, TutorialState::Running, 0, 0}));
    Boot();
    EXPECT_TRUE(GameManager::IsCoreGameplayActive());
    for (int frame = 0; frame < 60 && game->IsEnteringBoard(); ++frame)
        RunFrames(1);
    EXPECT_NE(CoreGameplayManager::Instance(), nullptr);
    // Two round trips are made: the first return home starts the daily events, and the second must
    // not start them again.
    for (int visit = 0; visit < 2; ++visit) {
        game->StartMetaGameplay(false, {});
        RunFrames(2);
        EnterBoard();
    }
    // The log was never cleared, so the count also covers the boot. A start made there, before any
    // return home, would bring it to 2.
    int starts = 0;
    for (const std::string& call : Calls())
        starts += call == "DailyRewardManager.Initialize()";
    EXPECT_EQ(starts, 1);
}

TEST_F(GameManagerTest, NarrowScreensScaleTheBoardPartsDown) {
    // Width over height is 2.0 in the first case and 0.5625 in the second, and only the second
    // shrinks the view, to 0.95.
    struct Case {
        int width, height;
        float scale;
    } cases[] = {{2160, 1080, 1.0f}, {1080, 1920, 0.95f}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The size is set before the entry, so the board is set up for this screen.
        engine::Screen::SetSize(c.width, c.height);
        EnterBoard();
        // The path must match the object names inside the board, so renaming one of them means
        // changing it here too.
        engine::GameObject* screen =
            engine::World::Current()->FindByPath("CoreGameplay/BoardCanvas/GameplayView");
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->transform().localScale().x, c.scale);
        game->StartMetaGameplay(false, {});
        RunFrames(2);
    }
}

}  // namespace
}  // namespace game
