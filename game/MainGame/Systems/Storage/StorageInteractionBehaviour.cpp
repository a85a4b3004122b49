/*
 * Moves an item between the registry with its object shown and the storage with its object hidden;
 * entry also clears the selection frame and asks for a board save, while exit asks for none.
 */
#include "game/MainGame/Systems/Storage/StorageInteractionBehaviour.h"

#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

void StorageInteractionBehaviour::OnEnterStorage(BaseItem& item) {
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(&item);
    item.gameObject().SetActive(false);
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    // Comes last, so the save is asked for after the item has left the registry.
    item.SaveBoardData();
}

void StorageInteractionBehaviour::OnExitStorage(BaseItem& item) {
    item.gameObject().SetActive(true);
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(&item);
}

}  // namespace game
