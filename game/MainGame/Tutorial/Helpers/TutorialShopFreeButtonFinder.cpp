/*
 * Looks up the shop view and sends the tutorial three things through events: the free button, the
 * free pack and an action for the tap. SetFreeButton sends all three, and the action leads back to
 * OnFreeButtonClick, which asks the shop for the button's own action and runs it.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialShopFreeButtonFinder.h"

#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialShopFreeButtonFinder::SetFreeButton() {
    ShopView* shop = GameplayUIManager::GetView<ShopView>();
    // With no shop this event and the next still fire, carrying a null handle, so listeners learn
    // that there is no target.
    onAssignPackFreeButtonTransform.Invoke(
        engine::Weak<engine::GameObject>(shop == nullptr ? nullptr : shop->GetFreeButton()));
    onAssignPackTransform.Invoke(
        engine::Weak<engine::GameObject>(shop == nullptr ? nullptr : shop->GetFreePackTransform()));
    onAssignButtonClickActionAction.Invoke(
        std::function<void()>([weak = engine::Weak<TutorialShopFreeButtonFinder>(this)] {
            // A listener may keep the action longer than this component lives; the weak handle
            // makes a late tap do nothing.
            if (TutorialShopFreeButtonFinder* finder = weak.Get()) finder->OnFreeButtonClick();
        }));
}

void TutorialShopFreeButtonFinder::OnFreeButtonClick() {
    // Looked up again at the tap, since the shop found by SetFreeButton may be gone by then.
    ShopView* shop = GameplayUIManager::GetView<ShopView>();
    if (shop == nullptr) return;
    // The shop stays open: the player has just been shown it and may look on or buy more.
    if (std::function<void()> press = shop->GetFreeButtonAction()) press();
}

TutorialOperations TutorialShopFreeButtonFinder::Operations() {
    return {
        {"SetFreeButton", {TutorialValueKind::None, [this](const TutorialValue&) { SetFreeButton(); }}},
        {"OnFreeButtonClick",
         {TutorialValueKind::None, [this](const TutorialValue&) { OnFreeButtonClick(); }}},
    };
}

TutorialEvent* TutorialShopFreeButtonFinder::EventNamed(std::string_view name) {
    if (name == "onAssignPackFreeButtonTransform") return &onAssignPackFreeButtonTransform;
    if (name == "onAssignPackTransform") return &onAssignPackTransform;
    if (name == "onAssignButtonClickActionAction") return &onAssignButtonClickActionAction;
    return nullptr;
}

}  // namespace game
