/*
 * Carries out what a drop on a board cell does, split into a test and an action per case.
 * TryApplyRule runs the action after its own test has passed, so an action may count on what that
 * test established. The rules that move items update the cells first, then start the flight, then
 * set the selection frame and save, so the saved layout does not wait for an animation. The
 * refusing rules leave the cells alone and send the item back through its wrong-drop handling.
 */
#include "game/MainGame/DragAndDrop/Rule.h"

#include <string>

#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/DragAndDrop/RuleManager.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSlideAnimation.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {
namespace {

void Select(BaseItem& item) {
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->SetSelectedFrame(&item);
}

void Save() {
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->SaveBoardData();
}

// An item whose class does not implement IDraggable gets no wrong-drop call and stays where it is.
void WrongDrop(BaseItem& item) {
    if (IDraggable* draggable = dynamic_cast<IDraggable*>(&item)) draggable->OnWrongDrop();
}

void ToFactory(BaseItem& item) {
    if (ItemsFactory* factory = ItemsFactory::Instance())
        item.transform().SetParent(&factory->transform(), true);
}

/// The straight move onto the item's cell, ending with its ItemMoveAnimationEnd.
void MoveToCell(BaseItem& item) {
    Cell* cell = item.MyCell();
    if (cell == nullptr) return;
    // The landing callback can run after the item has been destroyed, for instance by a merge, so
    // it holds a weak handle and checks it.
    engine::Weak<BaseItem> weak(&item);
    auto landed = [weak] {
        if (BaseItem* arrived = weak.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayWrongDropAnimation(item.transform(), cell->transform().position(), landed);
    } else {
        // Without the animation the landing step still has to happen, so it runs at once.
        landed();
    }
}

/// The pushed item's slide from `from` onto its new cell, ending with its ItemMoveAnimationEnd.
void SlideToCell(BaseItem& item, engine::Transform& from) {
    // The target is read from the item itself, so the item must already be registered with its new
    // cell when this is called.
    Cell* cell = item.MyCell();
    if (cell == nullptr) return;
    engine::Weak<BaseItem> weak(&item);
    auto landed = [weak] {
        if (BaseItem* arrived = weak.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemSlideAnimation* slide = CoreAnimationManager::Slide()) {
        slide->PlaySlideAnimation(item.transform(), from, cell->transform(), landed);
    } else {
        landed();
    }
}

bool IsLocking(ItemType type) {
    return type == ItemType::Wrapped || type == ItemType::Box;
}

}  // namespace

// The result tells the caller whether to stop: false means ApplyRule was not run and the next rule
// may be tried.
bool Rule::TryApplyRule(Cell& otherCell, BaseItem& item) {
    if (!CanApplyRule(otherCell, item)) return false;
    ApplyRule(otherCell, item);
    return true;
}

bool SameCellRule::CanApplyRule(Cell& otherCell, BaseItem& item) {
    return item.MyCell() == &otherCell;
}

void SameCellRule::ApplyRule(Cell&, BaseItem& item) {
    WrongDrop(item);
    Select(item);
}

bool EmptyCellRule::CanApplyRule(Cell& otherCell, BaseItem&) {
    return otherCell.IsEmpty();
}

void EmptyCellRule::ApplyRule(Cell& otherCell, BaseItem& item) {
    // The old cell is released before the new one takes the item, and both come before MoveToCell,
    // which flies to whatever MyCell then names.
    item.ResetCell();
    otherCell.AddItem(&item);
    MoveToCell(item);
    Select(item);
    Save();
}

// Both items need a definition below its maximum level, the mergeable interface and the same id.
// Two equal level 3 items pass if their chain goes on to level 4, but not if 3 is its maximum.
bool MergeRule::CanApplyRule(Cell& otherCell, BaseItem& item) {
    BaseItem* occupant = otherCell.GetBaseItem();
    // The dragged item may itself be the occupant, and it would match its own id, so it is ruled
    // out before the comparison.
    if (occupant == nullptr || occupant == &item) return false;
    const BaseItemDataSO* mine = item.GetBaseItemDataSO();
    const BaseItemDataSO* theirs = occupant->GetBaseItemDataSO();
    if (mine == nullptr || theirs == nullptr || mine->IsMaxLevel() || theirs->IsMaxLevel()) return false;
    if (dynamic_cast<IMergeableItem*>(&item) == nullptr || dynamic_cast<IMergeableItem*>(occupant) == nullptr)
        return false;
    return item.ItemId() == occupant->ItemId();
}

void MergeRule::ApplyRule(Cell& otherCell, BaseItem& item) {
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    // The next id and the level are copied out now because the definition is reached through an
    // item that is destroyed a few lines below.
    const BaseItemDataSO* definition = item.GetBaseItemDataSO();
    const std::string newId = definition->nextItemId.stringId;
    const int mergedLevel = definition->level;
    BaseItem* occupant = otherCell.GetBaseItem();
    item.ResetCell();
    item.DestroyItem();
    if (occupant != nullptr) occupant->DestroyItem();  // its record stays until the new item writes its own
    otherCell.SetGreenBG(false);
    BoardManager* board = BoardManager::Instance();
    BaseItem* newItem = board == nullptr ? nullptr : board->GenerateMergedItemAtCell(newId, otherCell);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlayMergeSound(mergedLevel);
    if (newItem != nullptr) {
        // Making a bubble and opening boxes run other board code, so the new item is held weakly
        // and checked again before it is selected.
        engine::Weak<BaseItem> merged(newItem);
        newItem->SetPosition();
        if (ItemHandler* items = ItemHandler::Instance()) {
            if (const BaseItemDataSO* made = newItem->GetBaseItemDataSO())
                items->TryGenerateBubble(*made, &otherCell);
        }
        // Runs once the merged item stands in the cell; the boxes opened are those beside the cell
        // of the merge, not beside the cell the dragged item left.
        if (RuleManager* rules = RuleManager::Instance()) rules->ClearNearbyBox(otherCell);
        if (BaseItem* alive = merged.Get()) Select(*alive);
    }
    // One save after the merge, the bubble and the boxes covers all three.
    Save();
    if (MergeManiaEventHandler* race = MergeManiaEventHandler::Instance())
        race->IncreaseRemainingProgress(otherCell.transform().position(), EventGoalType::MergeItem, 2);
    if (TaskEngine* bus = TaskEngine::Instance()) bus->InvokeAction(TaskID::Merge, BaseTaskTriggerData{});
}

bool UnplaceableRule::CanApplyRule(Cell& otherCell, BaseItem&) {
    BaseItem* occupant = otherCell.GetBaseItem();
    return occupant != nullptr && IsLocking(occupant->ItemType());
}

// Nothing on the board changes here, so there is no save.
void UnplaceableRule::ApplyRule(Cell&, BaseItem& item) {
    WrongDrop(item);
    Select(item);
}

bool NearestEmptyCellRule::CanApplyRule(Cell& otherCell, BaseItem& item) {
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) {
        // An item the storage counts as its own does not push an occupant aside; this rule
        // declines and the caller's chain goes on.
        if (storage->IsStorageItem(&item)) return false;
    }
    Cell* empty = nullptr;
    // Only the answer matters here. The dragged item has not yet given up its cell, so a board
    // with no other free cell fails this test.
    return Spiral::TryGetEmptyCell(otherCell, empty);
}

// If A is dragged from row 2, column 2 onto B at row 2, column 3, A takes column 3 and B goes to
// the free cell the spiral finds, which may be A's old one.
void NearestEmptyCellRule::ApplyRule(Cell& otherCell, BaseItem& item) {
    BaseItem* occupant = otherCell.GetBaseItem();
    if (occupant == nullptr) return;
    item.ResetCell();
    occupant->ResetCell();
    otherCell.AddItem(&item);
    ToFactory(item);
    // Searched again now: the dragged item's old cell has just become free.
    Cell* target = nullptr;
    if (Spiral::TryGetEmptyCell(otherCell, target) && target != nullptr) target->AddItem(occupant);
    MoveToCell(item);
    // The slide starts at the cell the occupant was pushed out of and ends at the one it was just
    // added to.
    SlideToCell(*occupant, otherCell.transform());
    Select(item);
    Save();
}

bool StorageUnplaceableRule::CanApplyRule(Cell& otherCell, BaseItem&) {
    BaseItem* occupant = otherCell.GetBaseItem();
    return occupant != nullptr &&
           (IsLocking(occupant->ItemType()) || occupant->ItemType() == ItemType::Bubble);
}

// Unlike UnplaceableRule, this leaves the selection frame as it was.
void StorageUnplaceableRule::ApplyRule(Cell&, BaseItem& item) {
    WrongDrop(item);
}

}  // namespace game
