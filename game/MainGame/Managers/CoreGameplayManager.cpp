/*
 * Runs one board from Init to its destruction. Init stores the ready callback, fits the canvas and
 * root to the gameplay camera and starts InitManagers, which waits a few frames, runs the bound
 * steps one after another and ends in Complete. SelfDestroy and OnDestroy share the destroying_
 * flag, and OnDestroy also calls Complete, so a board cut short still answers its caller.
 * Callbacks held outside the object use weak handles, because the board can go before they fire.
 */
#include "game/MainGame/Managers/CoreGameplayManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "game/MainGame/DataManagement/CurrentDataHandlers.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/MobileBlur/BlurHandler.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Progression/OverrideDataParser.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {
namespace {

// An empty std::function throws when called, so a step that was not bound is skipped here.
void Run(const std::function<void()>& step) {
    if (step) step();
}

// Null when there is no holder or its camera object is gone; Init then leaves the canvas and the
// root's position as they are.
engine::GameObject* GameplayCamera() {
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    return cameras == nullptr ? nullptr : cameras->GameplayCamera.Get();
}

}  // namespace

void CoreGameplayManager::Awake() {
    instance_ = this;
}

// destroying_ is set before Complete because the game manager's ready callback reads
// IsBeingDestroyed to tell a dead board from a ready one.
void CoreGameplayManager::OnDestroy() {
    destroying_ = true;
    levelChange_ = engine::Subscription();
    // A board that dies during its set-up (a restart) still reports, so the
    // flow takes its transition down and releases the back key.
    Complete();
}

void CoreGameplayManager::RecordCurrentDataHandlers() {
    CurrentDataHandlers::SetCurrentDataHandlers(boardDataHandler, gameStorageHandler);
}

void CoreGameplayManager::Init(std::function<void()> onInitComplete) {
    onInitComplete_ = std::move(onInitComplete);
    engine::GameObject* eye = GameplayCamera();
    if (engine::Canvas* canvas = _canvas.Get(); canvas != nullptr && eye != nullptr) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = eye->GetComponent<engine::Camera>();
        canvas->planeDistance = _canvasPlaneDistance;
    }
    // A 1920 by 1080 screen gives about 1.78, below 1.9, so the parts shrink to 0.95; 2340 by 1080
    // gives about 2.17 and leaves them alone. The casts matter: integer division would give 1 and
    // 2.
    const float quotient =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (quotient < kNarrowScreenQuotient) {
        for (const engine::Weak<engine::GameObject>& entry : affectedTransforms) {
            if (engine::GameObject* part = entry.Get())
                part->transform().SetLocalScale({kNarrowScreenScale, kNarrowScreenScale, kNarrowScreenScale});
        }
    }
    if (eye != nullptr)
        transform().SetPosition(eye->transform().position() + engine::Vector3(0.0f, 0.0f, 2.0f));
    // The routine waits for frames before it starts any manager, so the blur below is requested
    // first.
    StartCoroutine(InitManagers());
    BlurMeta(true);
}

engine::Routine CoreGameplayManager::InitManagers() {
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::NextFrame();
    onGameplayStartEvent.Invoke();
    if (CoreUIManager* views = CoreUIManager::Instance()) views->ShowView<GameplayView>();
    // Subscribed before the steps run, so a level change raised during set-up already reaches the
    // board.
    levelChange_ = ExperienceLevelManager::OnLevelChange.Add(
        [weak = engine::Weak<CoreGameplayManager>(this)](int level) {
            if (CoreGameplayManager* board = weak.Get()) board->OnLevelChange(level);
        });
    if (OverrideDataParser* parser = dataParser.Get()) parser->ParseDataForOldUsers();
    InitializeUnlockFeatures();
    Run(boardSteps.itemsFactory);
    Run(boardSteps.boardData);
    Run(boardSteps.board);
    Run(boardSteps.boardAreas);
    Run(boardSteps.orders);
    Run(boardSteps.storage);
    Run(boardSteps.mergeHint);
    if (DailyTaskManager* tasks = DailyTaskManager::Instance()) tasks->Initialize();
    // The race's board button comes with the daily tasks' view; it shows again harmlessly below.
    if (FoodTruckEventHandler* race = FoodTruckEventHandler::Instance()) race->OnCoreGamePlayStart();
    Run(boardSteps.itemMover);
    Run(boardSteps.characterGiftView);
    if (CoreUIManager* views = CoreUIManager::Instance()) {
        if (GameplayView* screen = views->Get<GameplayView>()) screen->WaitAndEnableBackButton();
    }
    if (GameManager* game = GameManager::Instance()) game->OnCoreGameplayEnter();
    // The board counts as initializing through this wait too, so a destruction asked of the game
    // manager now is still postponed until Complete.
    co_await engine::WaitSeconds(kCompletionDelaySeconds);
    Complete();
}

void CoreGameplayManager::InitializeUnlockFeatures() {
    for (const engine::Weak<UnlockFeature>& entry : unlockFeatures) {
        if (UnlockFeature* feature = entry.Get()) feature->Initialize();
    }
}

// The callback is moved out before it is called, so a second Complete, from OnDestroy after a
// normal finish, finds it empty and does nothing. IsInitializing is already false while the
// callback runs.
void CoreGameplayManager::Complete() {
    if (std::function<void()> done = std::exchange(onInitComplete_, {})) done();
}

// The flag makes a repeated call return at once, including one made while the object is being
// destroyed. The exit is announced while the board still exists, so features can still reach it.
void CoreGameplayManager::SelfDestroy() {
    if (destroying_) return;
    destroying_ = true;
    levelChange_ = engine::Subscription();
    if (GameManager* game = GameManager::Instance()) game->OnCoreGameplayExit();
    // The blur goes first: nothing of this object may be touched once it is destroyed.
    BlurMeta(false);
    engine::DestroyImmediate(gameObject());
}

void CoreGameplayManager::BlurMeta(bool on) {
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    if (BlurHandler* blur = BlurHandler::Instance())
        blur->ToggleBlur(on, cameras == nullptr ? nullptr : cameras->MetaCamera.Get());
}

}  // namespace game
