#include "game/MainGame/Shop/ShopHandler.h"

namespace game {

void ShopHandler::Awake() {
    Manager<ShopHandler>::Awake();
    OnLoadingDone();
}

void ShopHandler::Start() {
    if (!IsRegisteredInstance()) return;
    for (const engine::Weak<BaseDealsDataHandler>& weak : shopDealHandlers)
        if (BaseDealsDataHandler* handler = weak.Get()) handler->Init();
}

}  // namespace game
