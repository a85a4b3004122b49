#include "game/MainGame/Tutorial/Helpers/TutorialOrderCompleteButtonFinder.h"

#include "engine/ui/Button.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/Tutorial/HowToProducePopUp.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialOrderCompleteButtonFinder::SetGoButton() {
    GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>();
    OrderView* ready = nullptr;
    if (orders != nullptr) {
        for (OrderView* order : orders->OrderViewList()) {
            engine::Button* serve = order == nullptr ? nullptr : order->completeButton.Get();
            if (serve != nullptr && serve->gameObject().activeInHierarchy()) {
                ready = order;
                break;
            }
        }
    }
    onAssignTransform.Invoke(
        engine::Weak<engine::GameObject>(ready == nullptr ? nullptr : &ready->gameObject()));
    if (ready == nullptr) {
        onAssignButtonClickActionAction.Invoke(std::function<void()>());
        return;
    }
    onAssignButtonClickActionAction.Invoke(std::function<void()>([weak = engine::Weak<OrderView>(ready)] {
        if (OrderView* order = weak.Get()) order->OnCompleteClicked();
    }));
}

void TutorialOrderCompleteButtonFinder::SetOrderItemButton() {
    GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>();
    std::vector<OrderView*> list = orders == nullptr ? std::vector<OrderView*>{} : orders->OrderViewList();
    OrderView* first = list.empty() ? nullptr : list.front();
    onAssignTransform.Invoke(
        engine::Weak<engine::GameObject>(first == nullptr ? nullptr : &first->gameObject()));
    if (helpcardType == HelpCardType::None) return;
    const bool kitchen = helpcardType == HelpCardType::KitchenEquipments;
    onAssignButtonClickActionAction.Invoke(std::function<void()>([kitchen] {
        HowToProducePopUp* popup = GameplayUIManager::GetView<HowToProducePopUp>();
        if (popup == nullptr) return;
        if (kitchen) {
            popup->ShowKitchenEquipmentsCard();
        } else {
            popup->ShowCabinateCard();
        }
    }));
}

void TutorialOrderCompleteButtonFinder::ReadFields(const TutorialFields& fields) {
    int type = fields.Get("helpcardType", static_cast<int>(helpcardType));
    if (type < 0 || type > 2) fields.Fail("helpcardType", "is not a help card (0 to 2)");
    helpcardType = static_cast<HelpCardType>(type);
}

TutorialOperations TutorialOrderCompleteButtonFinder::Operations() {
    return {
        {"SetGoButton", {TutorialValueKind::None, [this](const TutorialValue&) { SetGoButton(); }}},
        {"SetOrderItemButton",
         {TutorialValueKind::None, [this](const TutorialValue&) { SetOrderItemButton(); }}},
    };
}

TutorialEvent* TutorialOrderCompleteButtonFinder::EventNamed(std::string_view name) {
    if (name == "onAssignTransform") return &onAssignTransform;
    if (name == "onAssignButtonClickActionAction") return &onAssignButtonClickActionAction;
    return nullptr;
}

}  // namespace game
