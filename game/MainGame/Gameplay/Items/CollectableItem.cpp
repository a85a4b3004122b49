/*
 * Pays a pickup's quantity into the wallet on the second tap and takes the item off the board. The
 * tap handler gathers what the flight needs first, then pays, empties the cell, saves the board
 * and starts the flight. The item is destroyed last, because the earlier steps still run on it.
 */
#include "game/MainGame/Gameplay/Items/CollectableItem.h"

#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

ItemTemplate CollectableItem::MakeTemplate() {
    return MakeKindTemplate<CollectableItem>("CollectableItem", game::ItemType::Collectable);
}

void CollectableItem::CollectItem() {
    if (_collectableItemDataSO == nullptr) return;
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(CategoryId(), _collectableItemDataSO->quantity, false);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
}

void CollectableItem::OnPointerSecondClick() {
    if (_collectableItemDataSO == nullptr) return;
    // The reward and the start point are held in locals, so the flight does not read the item
    // after its cell is reset.
    const RewardData reward(CategoryId(), _collectableItemDataSO->quantity);
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    CollectItem();
    ResetCell();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    SaveBoardData();
    if (FxItemFactory* flights = FxItemFactory::Instance())
        flights->PlayRewardCollectionEffect(reward, from, {});
    DestroyItem();
}

}  // namespace game
