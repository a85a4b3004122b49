/*
 * Links a cell with its item and passes the item's saved text to the board data under the cell's
 * id. Link and record change separately, so clearing a cell fully takes both ResetCellData and
 * DeleteCellPlayerData.
 */
#include "game/MainGame/Gameplay/Cell.h"

#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

void Cell::SetItem(BaseItem* item) {
    _baseItem = item;
    if (item != nullptr) item->AssignCell(this);
}

void Cell::AddItem(BaseItem* item) {
    SetItem(item);
    if (item != nullptr) item->SaveData();
}

void Cell::ResetCellData() {
    _baseItem.Reset();
}

void Cell::SaveCellPlayerData(const std::string& itemData) {
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->SaveCellData(itemData, CellId());
}

void Cell::DeleteCellPlayerData() {
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->DeleteCellData(CellId());
}

void Cell::SetGreenBG(bool value) {
    // An empty cell ignores even false, so the background must be switched off before the item
    // leaves, as BaseItem::DestroyItem does.
    if (IsEmpty()) return;
    if (engine::GameObject* background = greenBgGO.Get()) background->SetActive(value);
}

}  // namespace game
