/*
 * Takes a sold or deleted item off the board and settles the item the undo made again. Removal
 * runs in a fixed order: the record is saved and handed to the board while the item still has its
 * cell, the payment or effect follows, and only then is the cell emptied and the object destroyed.
 * The undo mirrors the payment by subtracting the same id and quantity.
 */
#include "game/MainGame/Gameplay/Items/ItemRemoval.h"

#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void ItemRemoval::Remove(BaseItem& item, const RewardData* sellingCost, bool breakEffect) {
    Cell* cell = item.MyCell();
    if (cell == nullptr) return;
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    item.SaveData();  // the undo brings back the record as it stands now
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) spawn->StopAllAnimation();
    if (sellingCost != nullptr) {
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(*sellingCost, true);
    } else if (breakEffect) {
        if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
            effects->PlayBreakableItemDestroyEffect(cell->transform());
    }
    // Hide the frame only: resetting the selection would reset the info bar,
    // and with it the undo just remembered.
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    // The cell is emptied before the board is saved, so the saved board no longer holds the item.
    item.ResetCell();
    item.SaveBoardData();
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(&item);
    // The item leaves the registry before this call; the caller's reference is dead once Remove
    // returns.
    engine::DestroyImmediate(item.gameObject());
}

void ItemRemoval::Undo(BaseItem& item, const RewardData* sellingCost) {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(item, {}, false);
    // An item without a cell is not saved, but the sale is still taken back below.
    if (item.MyCell() != nullptr) {
        item.SaveData();
        item.SaveBoardData();
    }
    if (sellingCost == nullptr) return;
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(sellingCost->Id(), sellingCost->quantity, true);
}

}  // namespace game
