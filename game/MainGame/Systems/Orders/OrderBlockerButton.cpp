/*
 * Binds the sibling button's click while the component is enabled and passes it to the gameplay
 * screen. The subscription lives in click_, and the handler holds only a weak reference, so a late
 * click on a destroyed blocker does nothing.
 */
#include "game/MainGame/Systems/Orders/OrderBlockerButton.h"

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void OrderBlockerButton::OnEnable() {
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    click_ = button->onClick.Add([weak = engine::Weak<OrderBlockerButton>(this)] {
        if (OrderBlockerButton* blocker = weak.Get()) blocker->OnButtonClick();
    });
}

void OrderBlockerButton::OnDisable() {
    // Replacing the subscription with an empty one lets go of the click binding; OnEnable makes a
    // new one.
    click_ = {};
}

void OrderBlockerButton::OnButtonClick() {
    if (GameplayView* screen = CoreUIManager::GetView<GameplayView>()) screen->OnMetaVisitClick();
}

}  // namespace game
