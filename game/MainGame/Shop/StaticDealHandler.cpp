/*
 * Hands the gem and note packs to their panels in the shop view. Without the view nothing is
 * filled, and a missing panel doesn't stop the other.
 */
#include "game/MainGame/Shop/StaticDealHandler.h"

#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Shop/StaticDealPanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void StaticDealHandler::Init() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    if (shop == nullptr) return;
    if (StaticDealPanel* gems = shop->staticDealPanel.Get()) gems->Init(gemMultiRewardDataSO);
    if (StaticDealPanel* notes = shop->noteStaticDealPanel.Get()) notes->Init(noteMultiRewardDataSO);
}

}  // namespace game
