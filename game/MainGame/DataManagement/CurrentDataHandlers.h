#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace game {

class CoreLevelManager;

/// The board side's three savers of the open board (its board data handler,
/// its storage handler and its order-level manager), recorded at each board
/// entry once the board's managers have woken, for the cloud save to read.
/// Weak handles: each reads none once the board is gone. Program-wide,
/// cleared on a restart.
class CurrentDataHandlers final {
public:
    /// Records the given handlers; the order level is taken from its live instance.
    static void SetCurrentDataHandlers(engine::Weak<engine::Component> boardDataHandler,
                                       engine::Weak<engine::Component> gameStorageHandler);
    static engine::Component* BoardDataHandler();
    static engine::Component* GameStorageHandler();
    static CoreLevelManager* LevelManager();
};

}  // namespace game
