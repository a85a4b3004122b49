#include "game/MainGame/Tutorial/Helpers/TutorialOrderBlockerController.h"

#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderViewBlocker.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void TutorialOrderBlockerController::AssignOrderBlockerTransform() {
    GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>();
    OrderViewBlocker* blocker = orders == nullptr ? nullptr : orders->BlockerOrder();
    assignTransform.Invoke(
        engine::Weak<engine::GameObject>(blocker == nullptr ? nullptr : &blocker->gameObject()));
}

}  // namespace game
