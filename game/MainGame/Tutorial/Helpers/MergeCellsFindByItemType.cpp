/*
 * Gathers the cells of the first two items that have the wanted id and stand on a cell, then hands
 * them on as a pair. When fewer than two are found it fires OnExceptionAction and logs an error
 * instead, so each call fires one of the two events, not both.
 */
#include "game/MainGame/Tutorial/Helpers/MergeCellsFindByItemType.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

void MergeCellsFindByItemType::AssignMergeCells() {
    std::vector<Cell*> cells;
    if (ItemHandler* items = ItemHandler::Instance()) {
        for (BaseItem* item : items->GetItems()) {
            // An item without a cell is passed over, so one that is off the board cannot make up
            // the pair.
            if (item == nullptr || item->MyCell() == nullptr || item->ItemId() != itemId) continue;
            cells.push_back(item->MyCell());
            if (cells.size() == 2) break;
        }
    }
    if (cells.size() < 2) {
        OnExceptionAction.Invoke();
        engine::Log::Error("Don't have two items [" + itemId + "] on Grid to start merge tutorial");
        return;
    }
    // The order is turned round: if the registry yields an item on cell 3 and then one on cell 7,
    // the event carries cell 7 first and cell 3 second.
    onAssignCells.Invoke(TutorialCells{cells[1], cells[0]});
}

void MergeCellsFindByItemType::ReadFields(const TutorialFields& fields) {
    itemId = fields.Get("itemId", itemId);
    if (itemId.empty()) fields.Fail("itemId", "is empty");
}

TutorialOperations MergeCellsFindByItemType::Operations() {
    return {{"AssignMergeCells",
             {TutorialValueKind::None, [this](const TutorialValue&) { AssignMergeCells(); }}}};
}

TutorialEvent* MergeCellsFindByItemType::EventNamed(std::string_view name) {
    if (name == "onAssignCells") return &onAssignCells;
    if (name == "OnExceptionAction") return &OnExceptionAction;
    return nullptr;
}

}  // namespace game
