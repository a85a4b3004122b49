#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Points at two equal items after the player has been idle. Until the hint
/// exists it never shows one, so stopping it does nothing. A manager of the board.
class ItemMergeHintManager final : public Manager<ItemMergeHintManager> {
public:
    void Initialize() {}
    void StopBlinkItems() { _isItemHintRunning = false; }
    bool IsHintRunning() const { return _isItemHintRunning; }

private:
    bool _isItemHintRunning = false;
};

}  // namespace game
