#include "game/MainGame/Shop/ShopHandler.h"

#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void ShopHandler::Awake() {
    Manager<ShopHandler>::Awake();
    OnLoadingDone();
}

void ShopHandler::Start() {
    if (!IsRegisteredInstance()) return;
    InitHandlers();
}

void ShopHandler::Update() {
    if (!IsRegisteredInstance() || boundView_.Get() != nullptr) return;
    if (GameplayUIManager::Instance() == nullptr) return;
    if (GameplayUIManager::TryGetView<ShopView>() != nullptr) InitHandlers();
}

void ShopHandler::InitHandlers() {
    boundView_ =
        GameplayUIManager::Instance() != nullptr ? GameplayUIManager::TryGetView<ShopView>() : nullptr;
    for (const engine::Weak<BaseDealsDataHandler>& weak : shopDealHandlers)
        if (BaseDealsDataHandler* handler = weak.Get()) handler->Init();
}

}  // namespace game
