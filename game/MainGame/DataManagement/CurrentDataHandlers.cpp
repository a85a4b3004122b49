/*
 * Remembers which savers belong to the open board, in one static record of weak handles.
 * SetCurrentDataHandlers fills it and the three getters read it, so a getter's answer can be null
 * and should be asked for anew, not kept.
 */
#include "game/MainGame/DataManagement/CurrentDataHandlers.h"

#include "engine/core/StaticResets.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

namespace game {
namespace {

struct Recorded {
    engine::Weak<engine::Component> board;
    engine::Weak<engine::Component> storage;
    engine::Weak<CoreLevelManager> level;
};

Recorded& Current() {
    static Recorded recorded;
    static const bool registered = [] {
        engine::StaticResets::Register([] { recorded = Recorded{}; });
        return true;
    }();
    (void)registered;
    return recorded;
}

}  // namespace

void CurrentDataHandlers::SetCurrentDataHandlers(engine::Weak<engine::Component> boardDataHandler,
                                                 engine::Weak<engine::Component> gameStorageHandler) {
    // Replaces all three together, so no handle of an earlier board remains. The level manager is
    // looked up at this moment; one that appears later is not picked up until the next call.
    Current() = Recorded{boardDataHandler, gameStorageHandler, CoreLevelManager::Instance()};
}

engine::Component* CurrentDataHandlers::BoardDataHandler() {
    return Current().board.Get();
}

engine::Component* CurrentDataHandlers::GameStorageHandler() {
    return Current().storage.Get();
}

CoreLevelManager* CurrentDataHandlers::LevelManager() {
    return Current().level.Get();
}

}  // namespace game
