#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/Managers/IBoardManager.h"

namespace game {

class OverrideDataParser;
class UnlockFeature;

/// The root of the merge board, made from the board template at each board
/// entry and destroyed whole at each exit. Init places the board before the
/// board camera and starts InitManagers, the routine that brings the board's
/// managers up in a fixed order, then reports the board ready. The board's
/// own managers are reached through the steps that the board's builder binds
/// (each may be empty while that part of the board is not built). A
/// component on the template's root; not a manager.
class CoreGameplayManager final : public engine::Behaviour, public IBoardManager {
public:
    static constexpr float kNarrowScreenQuotient = 1.9f;  // width / height below this scales the board parts
    static constexpr float kNarrowScreenScale = 0.95f;
    static constexpr float kCompletionDelaySeconds = 0.2f;  // game time after the board's calls

    /// The board root that woke last; none once it is destroyed.
    static CoreGameplayManager* Instance() { return instance_.Get(); }

    /// The board's own managers, in the order InitManagers calls them; bound
    /// by the board's builder to the managers of the board object.
    struct BoardSteps {
        std::function<void()> itemsFactory;       // ItemsFactory.Initialize
        std::function<void()> boardData;          // BoardDataHandler.Initialize
        std::function<void()> board;              // BoardManager.Initialize
        std::function<void()> boardAreas;         // BoardAreaManager.UnlockCells
        std::function<void()> orders;             // GameOrderHandler.Initialize
        std::function<void()> storage;            // GameStorageHandler.Initialize
        std::function<void()> mergeHint;          // ItemMergeHintManager.Initialize
        std::function<void()> itemMover;          // BoardItemMover.Initialize
        std::function<void()> characterGiftView;  // CharacterGiftView.Initialize
    };

    std::vector<engine::Weak<engine::GameObject>> affectedTransforms;  // scaled down on narrow screens
    engine::Weak<OverrideDataParser> dataParser;                       // the one-time grant
    engine::Weak<engine::Canvas> _canvas;                              // the board's screen canvas
    float _canvasPlaneDistance = 10.0f;
    engine::Event<> onGameplayStartEvent;  // raised as the board's managers are about to start
    std::vector<engine::Weak<UnlockFeature>> unlockFeatures;
    BoardSteps boardSteps;
    // The board's savers, recorded for the save side at each entry; set by the board's builder.
    engine::Weak<engine::Component> boardDataHandler;
    engine::Weak<engine::Component> gameStorageHandler;

    /// Prepares the board and starts InitManagers. onInitComplete runs once:
    /// when the routine ends, or when the board dies before that.
    void Init(std::function<void()> onInitComplete);
    void SelfDestroy() override;
    void BlurMeta(bool on);
    void OnLevelChange(int /*level*/) {}  // the game manager's fan-out covers the board
    /// Records the board's savers, as weak handles, for the save side.
    void RecordCurrentDataHandlers();
    bool IsInitializing() const { return static_cast<bool>(onInitComplete_); }
    bool IsBeingDestroyed() const { return destroying_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InitManagers();
    void InitializeUnlockFeatures();
    void Complete();

    static inline engine::Weak<CoreGameplayManager> instance_;
    std::function<void()> onInitComplete_;  // pending until the board is ready
    bool destroying_ = false;               // in OnDestroy: SelfDestroy must not destroy again
    engine::Subscription levelChange_;
};

}  // namespace game
