/*
 * Switches between home and board inside the transition view's callbacks, so the scene changes
 * while the screen is covered. An entry goes from StartCoreGameplay through OnBoardShown, which
 * builds the board, to OnBoardReady, which releases the transition and the back key. A return goes
 * through StartMetaGameplay, which destroys the board and shows the home. The flags entering_,
 * isCoreGameplayActive_ and destroyPending_ keep the two directions from overlapping. The
 * remaining methods pass start-up, level, entry and exit calls to those feature managers that
 * exist.
 */
#include "game/MainGame/Managers/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/input/Input.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/IAPOffers/ChristmasOfferHandler.h"
#include "game/MainGame/IAPOffers/IAPOffersHandler.h"
#include "game/MainGame/Managers/CoreGameplayManager.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {
namespace {

// The function-local static runs its initializer once per process, so repeated Awake calls do not
// register the reset again. isCoreGameplayActive_ is not in this list; Awake and OnDestroy clear
// it.
void RegisterStaticResetsOnce() {
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            GameManager::MetaScenarioIndex = 0;
            GameManager::MetaSegmentIndex = 0;
            GameManager::MetaCurrentTaskCost = 0;
            GameManager::PlayerName.clear();
        });
        return true;
    }();
    (void)registered;
}

// Skips a feature whose manager has no instance, so the fan-outs below work with any subset of the
// features present.
template <class T, class Call>
void IfPresent(Call call) {
    if (T* manager = T::Instance()) call(*manager);
}

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

void GameManager::Awake() {
    RegisterStaticResetsOnce();
    Manager<GameManager>::Awake();
    // A duplicate manager stops here, so it cannot clear the static board flag while the
    // registered one has a board open.
    if (!IsRegisteredInstance()) return;
    isCoreGameplayActive_ = false;  // a restarted run starts on no board
}

void GameManager::OnDestroy() {
    levelChange_ = engine::Subscription();
    // Same rule as in Awake: only the registered instance may clear the shared flag.
    if (IsRegisteredInstance()) isCoreGameplayActive_ = false;
    Manager<GameManager>::OnDestroy();
}

void GameManager::Start() {
    if (!IsRegisteredInstance()) return;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetNeverSleep(true);
    // Raised before the feature managers start and before any board has existed, so listeners must
    // accept an exit without an earlier entry.
    coreGameplayExit.Invoke();
    Call(topBarInit);
    InitializeManagers();

    TutorialManager* tutorials = TutorialManager::Instance();
    // The first tutorial still running opens the board; with tutorials off it never runs.
    if (tutorials != nullptr && tutorials->IsTutorialRunning(TutorialType::CoreIntroduction) &&
        !tutorials->IsTutorialCompleted(TutorialType::CoreIntroduction)) {
        StartCoreGameplay();
    } else {
        StartMetaGameplay(false, {});
    }
    // Subscribed last: the managers above were given the current level directly, and only later
    // changes go through the fan-out.
    levelChange_ =
        ExperienceLevelManager::OnLevelChange.Add([weak = engine::Weak<GameManager>(this)](int level) {
            if (GameManager* game = weak.Get()) game->OnLevelChange(level);
        });
}

// The level is read once, so each manager that takes it starts from the same value. The calls run
// in the written order, between the top bar's set-up and the choice of home or board.
void GameManager::InitializeManagers() {
    const int level = DataManager::ExperienceLevel();
    IfPresent<IAPOffersHandler>([](IAPOffersHandler& offers) { offers.CheckForStartOffer(); });
    Call(localNotificationsInit);
    IfPresent<TaskEngine>([](TaskEngine& bus) { bus.Init(); });
    IfPresent<BonusBankHandler>([](BonusBankHandler& bank) { bank.Initialize(); });
    IfPresent<TreasureHuntHandler>([level](TreasureHuntHandler& hunt) { hunt.Init(level); });
    IfPresent<ChristmasOfferHandler>([level](ChristmasOfferHandler& offer) { offer.Init(level); });
    IfPresent<BalloonRiseHandler>([](BalloonRiseHandler& event) { event.Init(); });
    IfPresent<FoodTruckEventHandler>([](FoodTruckEventHandler& event) { event.Init(); });
    IfPresent<MergeManiaEventHandler>([level](MergeManiaEventHandler& event) { event.Init(level); });
    IfPresent<DogRescueEventHandler>([level](DogRescueEventHandler& event) { event.Init(level); });
    IfPresent<HotPlateManager>([](HotPlateManager& game) { game.Init(); });
}

void GameManager::StartCoreGameplay() {
    if (entering_ || isCoreGameplayActive_) {
        engine::Log::Warning(
            "GameManager: a board entry was asked while the board is open or opening; ignored");
        return;
    }
    // Checked before any state changes: without a transition the entry ends here with the flags
    // untouched and the back key not blocked.
    TransitionView* transition = GlobalUIManager::GetView<TransitionView>();
    if (transition == nullptr) {
        engine::Log::Error("GameManager: no transition view; the board cannot be entered");
        return;
    }
    // The flags are set before SetView, so a second request is refused even while the screen is
    // still being covered. Clearing destroyPending_ keeps an old destruction request from closing
    // the new board.
    entering_ = true;
    destroyPending_ = false;
    isCoreGameplayActive_ = true;
    // Paired with the unblock in OnBoardReady; each path that ends an entry has to go through
    // there, or the back key stays blocked.
    IfPresent<StackHandler>([](StackHandler& stack) { stack.BlockBackInteraction(); });
    engine::Input::SetMultiTouchEnabled(false);
    transition->SetView(false, [weak = engine::Weak<GameManager>(this)] {
        if (GameManager* game = weak.Get()) game->OnBoardShown();
    });
}

void GameManager::OnBoardShown() {
    if (HomePanel* home = GameplayUIManager::GetView<HomePanel>(); home != nullptr && home->IsActive())
        home->HideView();
    if (setNoteBarActive) setNoteBarActive(false);

    engine::GameObject& board = engine::Instantiate(_coreGamePlayManager, gameObject().parent());
    CoreGameplayManager* root = board.GetComponent<CoreGameplayManager>();
    if (root == nullptr) {
        engine::Log::Error("GameManager: the board template has no CoreGameplayManager");
        engine::DestroyImmediate(board);
        // A failed build still ends the entry through OnBoardReady, which hides the transition and
        // unblocks the back key.
        OnBoardReady();
        return;
    }
    // Recorded before Init because OnBoardReady, which Init's callback calls, looks the board up
    // through this handle.
    _currentBoard = root;
    // The board's managers have woken with the template: record them now, as weak handles.
    root->RecordCurrentDataHandlers();
    root->Init([weak = engine::Weak<GameManager>(this)] {
        if (GameManager* game = weak.Get()) game->OnBoardReady();
    });
}

// Ends the entry once; a report that comes when no entry is running is ignored. entering_ is
// cleared first because DestroyCurrentBoard at the end would otherwise only postpone itself again.
void GameManager::OnBoardReady() {
    if (!entering_) return;
    entering_ = false;
    if (setTopBarAddButtons) setTopBarAddButtons(true, true, true);
    if (TransitionView* transition = GlobalUIManager::GetView<TransitionView>()) {
        transition->HideView([weak = engine::Weak<GameManager>(this)] {
            if (GameManager* game = weak.Get()) game->StartCoreTutorial();
        });
    }
    IfPresent<StackHandler>([](StackHandler& stack) { stack.UnblockBackInteraction(); });
    // The handle may be empty, or may still resolve while the board is inside OnDestroy, so both
    // cases are tested. Either way the board no longer counts as active and a pending destruction
    // has nothing left to destroy.
    auto* board = dynamic_cast<CoreGameplayManager*>(_currentBoard.Get());
    if (board == nullptr || board->IsBeingDestroyed()) {  // the board died during its set-up
        _currentBoard.Reset();
        isCoreGameplayActive_ = false;
        destroyPending_ = false;
    }
    // For example, a DestroyCurrentBoard call during the entry set destroyPending_ and returned;
    // the exchange now yields true, resets the flag and destroys the board that has just become
    // ready.
    if (std::exchange(destroyPending_, false)) DestroyCurrentBoard();
}

// During an entry the request is only noted, since the board may not exist yet or may be halfway
// through its set-up. Without an active board the call does nothing.
void GameManager::DestroyCurrentBoard() {
    if (entering_) {
        destroyPending_ = true;
        return;
    }
    if (!isCoreGameplayActive_) return;
    if (IBoardManager* board = _currentBoard.Get()) board->SelfDestroy();
    _currentBoard.Reset();
    isCoreGameplayActive_ = false;
}

void GameManager::StartMetaGameplay(bool canShowTaskView, std::function<void()> onTransition) {
    TransitionView* transition = GlobalUIManager::GetView<TransitionView>();
    if (transition == nullptr) {
        engine::Log::Error("GameManager: no transition view; the home cannot be shown");
        return;
    }
    engine::Weak<GameManager> weak(this);
    // Registered before SetView starts the transition, so the hide handler is in place however
    // soon the transition ends.
    transition->RegisterOnHideComplete([weak, canShowTaskView] {
        if (GameManager* game = weak.Get()) game->ShowHomeAfterTransition(canShowTaskView);
    });
    // The order matters. onTransition runs while the board can still be read, then the board is
    // destroyed, or marked for it if an entry is running. The exit event and the home view follow,
    // and the home tutorial is activated last, when the home view has been requested.
    transition->SetView(true, [weak, onTransition = std::move(onTransition)] {
        GameManager* game = weak.Get();
        if (game == nullptr) return;
        if (onTransition) onTransition();
        game->DestroyCurrentBoard();
        game->coreGameplayExit.Invoke();
        if (GameplayUIManager* views = GameplayUIManager::Instance()) views->ShowView<HomePanel>();
        if (game->setNoteBarActive) game->setNoteBarActive(true);
        IfPresent<StackHandler>([](StackHandler& stack) { stack.CloseStackItems(); });
        game->InitializeEventManagers();
        game->StartMetaTutorial();
    });
}

// The task view opens only if the caller asked for it, the home introduction is completed and the
// home exists. In the other cases, including a missing tutorial manager, the top bar's three plus
// buttons are switched on instead.
void GameManager::ShowHomeAfterTransition(bool canShowTaskView) {
    TutorialManager* tutorials = TutorialManager::Instance();
    bool metaIntroDone =
        tutorials != nullptr && tutorials->IsTutorialCompleted(TutorialType::MetaIntroduction);
    HomePanel* home = GameplayUIManager::GetView<HomePanel>();
    if (canShowTaskView && metaIntroDone && home != nullptr) {
        home->OnMetaTaskButtonClick();
    } else if (setTopBarAddButtons) {
        setTopBarAddButtons(true, true, true);
    }
}

// Runs at the first return home and is skipped afterwards, so the merge mania progress of 1 is
// requested once in this manager's life, not at each visit.
void GameManager::InitializeEventManagers() {
    if (isInitialized) return;
    IfPresent<MergeManiaEventHandler>([](MergeManiaEventHandler& event) { event.WaitAndAddProgress(1); });
    IfPresent<DailyRewardManager>([](DailyRewardManager& reward) { reward.Initialize(); });
    IfPresent<HalloweenManager>([](HalloweenManager& event) { event.Initialize(); });
    isInitialized = true;
}

void GameManager::SetMetaProgress(int scenarioIndex, int segmentIndex) {
    MetaScenarioIndex = scenarioIndex;
    MetaSegmentIndex = segmentIndex;
}

void GameManager::StartCoreTutorial() {
    IfPresent<TutorialManager>(
        [](TutorialManager& tutorials) { tutorials.ActivateTutorial(TutorialType::CoreIntroduction); });
}

void GameManager::StartMetaTutorial() {
    IfPresent<TutorialManager>(
        [](TutorialManager& tutorials) { tutorials.ActivateTutorial(TutorialType::MetaIntroduction); });
}

// The treasure hunt and the Christmas offer get the same Init(level) as at start-up, and the daily
// reward its Initialize again, so those calls must tolerate being repeated. The other features
// have a separate level handler.
void GameManager::OnLevelChange(int level) {
    if (tryShowRateUs) tryShowRateUs(level);
    IfPresent<DailyRewardManager>([](DailyRewardManager& reward) { reward.Initialize(); });
    IfPresent<MergeManiaEventHandler>([level](MergeManiaEventHandler& event) { event.OnLevelChange(level); });
    IfPresent<FoodTruckEventHandler>([level](FoodTruckEventHandler& event) { event.OnLevelChange(level); });
    IfPresent<DogRescueEventHandler>([level](DogRescueEventHandler& event) { event.OnLevelChange(level); });
    IfPresent<BonusBankHandler>([level](BonusBankHandler& bank) { bank.OnLevelChange(level); });
    IfPresent<TreasureHuntHandler>([level](TreasureHuntHandler& hunt) { hunt.Init(level); });
    IfPresent<ChristmasOfferHandler>([level](ChristmasOfferHandler& offer) { offer.Init(level); });
    IfPresent<BalloonRiseHandler>([level](BalloonRiseHandler& event) { event.OnLevelChange(level); });
    IfPresent<DailyTaskManager>([level](DailyTaskManager& tasks) { tasks.OnLevelChange(level); });
    IfPresent<HalloweenManager>([level](HalloweenManager& event) { event.OnLevelChange(level); });
    IfPresent<HotPlateManager>([level](HotPlateManager& game) { game.OnLevelChange(level); });
}

// Called by the board's routine after its own steps and before it reports ready, so entering_ is
// still true here. The food truck has already had this call from that routine and gets it a second
// time.
void GameManager::OnCoreGameplayEnter() {
    IfPresent<BalloonRiseHandler>([](BalloonRiseHandler& event) { event.OnCoreGameplayStart(); });
    IfPresent<FoodTruckEventHandler>([](FoodTruckEventHandler& event) { event.OnCoreGamePlayStart(); });
    IfPresent<DogRescueEventHandler>([](DogRescueEventHandler& event) { event.OnCoreGamePlayStart(); });
    IfPresent<DailyTaskManager>([](DailyTaskManager& tasks) { tasks.OnCoreGamePlayStart(); });
    IfPresent<HalloweenManager>([](HalloweenManager& event) { event.OnCoreGameplayEnter(); });
}

// The board calls this from SelfDestroy, before its object is destroyed, and not from OnDestroy; a
// board torn down another way does not announce its exit here.
void GameManager::OnCoreGameplayExit() {
    IfPresent<BalloonRiseHandler>([](BalloonRiseHandler& event) { event.OnCoreGameplayExit(); });
}

}  // namespace game
