#include "game/MainGame/Tutorial/Helpers/TutorialOrderFinder.h"

#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

OrderView* TutorialOrderFinder::Find() {
    _orderItemView = nullptr;
    GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>();
    if (orders == nullptr) return nullptr;
    for (OrderView* order : orders->OrderViewList()) {
        if (order == nullptr) continue;
        for (OrderItemView* item : order->GetOrderItemsViews())
            if (item != nullptr && item->itemId == orderId) {
                _orderItemView = item;
                return order;
            }
    }
    return nullptr;
}

void TutorialOrderFinder::SetTutorialOrder() {
    OrderView* order = Find();
    if (order == nullptr) return;
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&order->gameObject()));
    // Tapping the light opens the asked item's information, as tapping the item itself would.
    onAssignTapAction.Invoke(std::function<void()>([item = _orderItemView] {
        if (OrderItemView* view = item.Get()) view->OnItemInfoClick();
    }));
}

void TutorialOrderFinder::MoveToOrderPosition() {
    OrderView* order = Find();
    GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>();
    if (order != nullptr && orders != nullptr) orders->MoveToOrderPosition(*order);
}

void TutorialOrderFinder::ReadFields(const TutorialFields& fields) {
    orderId = fields.Get("orderId", orderId);
    if (orderId.empty()) fields.Fail("orderId", "is empty");
}

TutorialOperations TutorialOrderFinder::Operations() {
    return {
        {"SetTutorialOrder", {TutorialValueKind::None, [this](const TutorialValue&) { SetTutorialOrder(); }}},
        {"MoveToOrderPosition",
         {TutorialValueKind::None, [this](const TutorialValue&) { MoveToOrderPosition(); }}},
    };
}

TutorialEvent* TutorialOrderFinder::EventNamed(std::string_view name) {
    if (name == "onAssignTransform") return &onAssignTransform;
    if (name == "onAssignTapAction") return &onAssignTapAction;
    return nullptr;
}

}  // namespace game
