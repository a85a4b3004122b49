#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/IBoardManager.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The top-level flow between the story home and the merge board. On its
/// first frame it sets up the screen and input, starts the feature managers
/// and opens the home (or the board while the first board tutorial runs);
/// afterwards it switches sides behind the transition screen, building the
/// board from its template at each entry and destroying it at each exit. It
/// also fans every experience-level change out to the features, and keeps
/// the story's values for others to read. One manager in the start-up scene
/// for the run; its object is switched on once the loading screen is done.
///
/// An entry runs from StartCoreGameplay until the board reports ready. A
/// second entry asked meanwhile is ignored, and a board destruction asked
/// meanwhile waits for the entry to end, so the transition and the back-key
/// block are always released.
class GameManager final : public Manager<GameManager> {
public:
    static constexpr int kTargetFrameRate = 144;

    static inline int MetaScenarioIndex = 0;
    static inline int MetaSegmentIndex = 0;
    static inline int MetaCurrentTaskCost = 0;
    static inline std::string PlayerName;
    static bool IsCoreGameplayActive() { return isCoreGameplayActive_; }

    engine::Template _coreGamePlayManager;  // the board template; set by the scene builder
    engine::Event<> coreGameplayExit;       // raised on the first frame and at every return home

    // Calls into the top bar, the rate-us prompt and the notifications, bound
    // by the scene builder (each may be empty): those features are built
    // beside this one and bound here as they land.
    std::function<void()> topBarInit;                           // TopBar.Init
    std::function<void(bool, bool, bool)> setTopBarAddButtons;  // energy, gem, note plus buttons
    std::function<void(bool)> setNoteBarActive;                 // the top bar's note counter
    std::function<void(int)> tryShowRateUs;                     // RateUsManager.TryShowRateUs
    std::function<void()> localNotificationsInit;               // LocalNotificationManager.Init

    void StartCoreGameplay();
    /// Returns home behind the transition; onTransition (may be empty) runs
    /// once the transition covers the screen, before the board goes.
    void StartMetaGameplay(bool canShowTaskView, std::function<void()> onTransition);
    /// Destroys the open board; while an entry runs, once it has ended.
    void DestroyCurrentBoard();
    void SetCurrentOpenBoard(IBoardManager* board) { _currentBoard = board; }
    IBoardManager* CurrentBoard() const { return _currentBoard.Get(); }
    bool IsEnteringBoard() const { return entering_; }

    static void SetMetaProgress(int scenarioIndex, int segmentIndex);
    static void SetCurrentTaskCost(int cost) { MetaCurrentTaskCost = cost; }

    void StartCoreTutorial();
    void StartMetaTutorial();

    void OnLevelChange(int level);  // the level fan-out
    void OnCoreGameplayEnter();     // the board-entry fan-out
    void OnCoreGameplayExit();      // the board-exit fan-out

protected:
    void Awake() override;
    void Start() override;  // the first frame
    void OnDestroy() override;

private:
    void InitializeManagers();
    void InitializeEventManagers();
    void OnBoardShown();  // the transition covers the screen: build the board
    void OnBoardReady();  // the board's routine ended, or the board died before
    void ShowHomeAfterTransition(bool canShowTaskView);

    static inline bool isCoreGameplayActive_ = false;
    engine::Weak<IBoardManager> _currentBoard;
    bool isInitialized = false;    // InitializeEventManagers has run
    bool entering_ = false;        // from StartCoreGameplay until the board is ready
    bool destroyPending_ = false;  // a destruction was asked during the entry
    engine::Subscription levelChange_;
};

}  // namespace game
