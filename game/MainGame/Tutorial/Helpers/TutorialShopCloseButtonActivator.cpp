/*
 * Passes the content's isCloseButtonActive flag to the shop view, and does nothing when GetView
 * returns no shop.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialShopCloseButtonActivator.h"

#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialShopCloseButtonActivator::SetCloseButton() {
    if (ShopView* shop = GameplayUIManager::GetView<ShopView>()) shop->SetCloseButton(isCloseButtonActive);
}

}  // namespace game
