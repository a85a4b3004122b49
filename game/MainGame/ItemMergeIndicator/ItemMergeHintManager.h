#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/ItemMergeIndicator/BaseItemFinder.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Points at something to do after the player has been idle on the board:
/// the finders are asked in order and the first that finds something shows
/// it until the player touches an item or merges. Idle time is real time,
/// so the game's time scale does not change it. A manager of the board.
class ItemMergeHintManager final : public Manager<ItemMergeHintManager> {
public:
    std::vector<engine::Weak<BaseItemFinder>> _baseItemFinders;  // asked in order; set by the template
    float _delayHint = 5.0f;                                     // idle seconds before a hint

    /// Board entry: the idle clock starts now.
    void Initialize();
    void StopBlinkItems();
    void BlinkItems();
    void OnQuitGamePlay();
    void SetIsItemHintRunning(bool status) { _isItemHintRunning = status; }
    bool IsHintRunning() const { return _isItemHintRunning; }
    BaseItemFinder* CurrentItemFinder() const { return _currentItemFinder.Get(); }

private:
    engine::Routine IdleWatch();

    float _lastTouchTime = 0.0f;
    bool _isItemHintRunning = false;
    engine::Weak<BaseItemFinder> _currentItemFinder;
    engine::RoutineHandle watch_;
};

}  // namespace game
