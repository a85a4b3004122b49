#include "game/MainGame/UnlockFeature/CustomUnlockAction.h"

namespace game {

void CustomUnlockAction::ExecuteAction(const std::string&) {
    std::vector<std::function<void()>> handlers = action;  // a handler may rebind the list
    for (const std::function<void()>& handler : handlers)
        if (handler) handler();
}

}  // namespace game
