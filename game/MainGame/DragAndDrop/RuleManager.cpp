/*
 * Sends a dropped item through an ordered list of rules and stops at the first that applies, with
 * a swap of the two items as the fallback. The storage refusal is kept outside that list, so
 * ordinary board drops do not consult it. MergeRule calls back into ClearNearbyBox after a merge
 * to open the boxes around it. The rule pointers are empty until Awake has run, so no drop may be
 * handled before that.
 */
#include "game/MainGame/DragAndDrop/RuleManager.h"

#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSlideAnimation.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BoxItem.h"

namespace game {
namespace {

// Uses the same flight as a refused drop, but towards the cell the item now belongs to, so the
// swap must have assigned that cell first.
void SlideToCell(BaseItem& item) {
    Cell* cell = item.MyCell();
    if (cell == nullptr) return;
    engine::Weak<BaseItem> weak(&item);
    auto landed = [weak] {
        if (BaseItem* arrived = weak.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayWrongDropAnimation(item.transform(), cell->transform().position(), landed);
    } else {
        landed();
    }
}

}  // namespace

void RuleManager::Awake() {
    Manager<RuleManager>::Awake();
    // The order decides the outcome: with the push-aside rule ahead of the merge, equal items
    // would be moved apart instead of merged. EmptyCellRule must stay at index 1, where the method
    // of that name looks it up. The game:: prefix is needed because that method hides the class
    // name here.
    _rules = {std::make_unique<SameCellRule>(), std::make_unique<game::EmptyCellRule>(),
              std::make_unique<MergeRule>(), std::make_unique<UnplaceableRule>(),
              std::make_unique<NearestEmptyCellRule>()};
    _storageUnplaceableRule = std::make_unique<game::StorageUnplaceableRule>();
}

void RuleManager::CheckOnDropRule(Cell& otherCell, BaseItem* droppedItem) {
    if (droppedItem == nullptr) return;
    for (const std::unique_ptr<Rule>& rule : _rules) {
        if (rule->TryApplyRule(otherCell, *droppedItem)) return;
    }
    // Reached, for example, when two different unlocked items meet and there is no free cell to
    // push the occupant to.
    SwapItem(otherCell, *droppedItem);
}

void RuleManager::SwapItem(Cell& otherCell, BaseItem& item) {
    BaseItem* occupant = otherCell.GetBaseItem();
    // Taken before the AddItem calls, since the occupant must go to the cell the item held until
    // now.
    Cell* fromCell = item.MyCell();
    if (occupant == nullptr || fromCell == nullptr) return;
    otherCell.AddItem(&item);
    fromCell->AddItem(occupant);
    SlideToCell(item);
    // The pushed item starts from under the dropped one and slides to the cell it left.
    engine::Weak<BaseItem> pushed(occupant);
    auto landed = [pushed] {
        if (BaseItem* arrived = pushed.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemSlideAnimation* slide = CoreAnimationManager::Slide()) {
        slide->PlaySlideAnimation(occupant->transform(), item.transform(), fromCell->transform(), landed);
    } else {
        landed();
    }
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->SetSelectedFrame(&item);
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->SaveBoardData();
}

void RuleManager::ClearNearbyBox(Cell& cell) {
    BoardManager* board = BoardManager::Instance();
    if (board == nullptr) return;
    for (Cell* neighbour : board->GetNearbyCellList(cell.rowIndex, cell.columnIndex)) {
        BaseItem* item = neighbour->GetBaseItem();
        if (item == nullptr || item->ItemType() != ItemType::Box || !CanOpenBox(*neighbour)) continue;
        if (BoxItem* box = dynamic_cast<BoxItem*>(item)) box->OpenBox();
    }
}

// A box in a cell listed by area 1 can open; one listed only by area 2 or above stays shut, as
// does every box while the area data is absent.
bool RuleManager::CanOpenBox(const Cell& cell) const {
    BoardAreaManager* areas = BoardAreaManager::Instance();
    if (areas == nullptr || areas->boardAreaSO == nullptr) return false;
    for (const BoardArea& area : areas->boardAreaSO->boardAreaList) {
        if (area.areaId >= 2) continue;
        for (const CellDetails& listed : area.cellList) {
            if (listed.rowIndex == cell.rowIndex && listed.colIndex == cell.columnIndex) return true;
        }
    }
    return false;
}

// Performs the move as well as testing for it: true means the item already stands in the cell and
// the board was saved.
bool RuleManager::EmptyCellRule(Cell& cell, BaseItem* droppedItem) {
    return droppedItem != nullptr && _rules[1]->TryApplyRule(cell, *droppedItem);
}

// True means the refusal applied and the item was already sent back; false means this rule has no
// objection, or there was no item, and nothing was done.
bool RuleManager::CanStorageToBoardDropRulePass(Cell& cell, BaseItem* droppedItem) {
    return droppedItem != nullptr && _storageUnplaceableRule->TryApplyRule(cell, *droppedItem);
}

}  // namespace game
