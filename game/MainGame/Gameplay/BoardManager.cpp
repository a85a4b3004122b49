/*
 * Puts items on the board's cells, loads them from the saved records and brings back the last
 * removed one. New items go through Place, which fills an empty cell and nothing more; each public
 * variant then adds its own mix of order recheck, save, selection and animation. Callbacks that
 * run when an animation ends hold the item by a weak handle and do nothing if it is gone. Where no
 * flight animation exists, the landing callback runs at once, so its effects are not lost. Undo
 * works only after SetRemoveItemCellData has stored the cell and its record, and it uses that
 * record up.
 */
#include "game/MainGame/Gameplay/BoardManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BoardItemAdEffect.h"
#include "game/MainGame/Gameplay/Items/IDeleteable.h"
#include "game/MainGame/Gameplay/Items/ISellableItem.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

// The rest position starts at zero; Shake adds its offsets to it and returns the parent there.
void BoardManager::Awake() {
    instance_ = this;
    boardPosition = engine::Vector3();
}

// If another board has already taken over as the instance, this one leaves it alone, and the ad
// effect stays registered for the newer board.
void BoardManager::OnDestroy() {
    if (!instance_.Is(this)) return;
    instance_.Reset();
    BoardItemAdEffect::Deregister();
}

void BoardManager::Initialize() {
    if (engine::GameObject* rect = boardRect.Get()) {
        engine::Vector3 target = rect->transform().position();
        engine::Vector3 own = transform().position();
        // Only x and y follow the layout box. The board keeps its own z, so lining up never
        // changes its depth.
        transform().SetPosition({target.x, target.y, own.z});
    }
    // Spiral's searches take no board argument, so it is told which board to use before play asks
    // it for a cell.
    Spiral::SetBoard(this);
    GenerateItemsOnGrid();
}

// Each cell finds its record by cell id; an empty record leaves the cell empty. Without the data
// handler or the factory nothing is loaded, saved or registered.
void BoardManager::GenerateItemsOnGrid() {
    BoardDataHandler* data = BoardDataHandler::Instance();
    ItemsFactory* factory = ItemsFactory::Instance();
    if (data == nullptr || factory == nullptr) return;
    bool mended = false;  // a saved record was set aside: the board is saved as it now stands
    for (const Row& row : allCellList) {
        for (const engine::Weak<Cell>& entry : row.cellList) {
            Cell* cell = entry.Get();
            if (cell == nullptr) continue;
            std::string text = data->GetData(cell->CellId());
            if (text.empty()) continue;
            bool setAside = false;
            // The factory can return an item and still raise setAside. In that case the cell's
            // record is rewritten below from the item as it was actually loaded, so the next load
            // reads what is on the board now.
            BaseItem* item = factory->LoadItem(text, data->DamageKeyOf(cell->CellId()), &setAside);
            if (item == nullptr) {  // kept aside by the factory; the cell stays empty
                data->DeleteCellData(cell->CellId());
                mended = true;
                continue;
            }
            cell->SetItem(item);
            item->SetPosition();
            if (!setAside) continue;
            data->SaveCellData(item->GetData(), cell->CellId());
            mended = true;
        }
    }
    // One save covers the whole pass, and a load that changed no record writes nothing.
    if (mended) data->SaveBoardData();
    // With every item on its cell, an ad watched for one of them before the game ended is given now.
    BoardItemAdEffect::Register();
}

// This is more than a query: a false answer can also start the storage tutorial, from experience
// level 3 up. Call it where showing that tutorial makes sense.
bool BoardManager::IsEmptyCellAvailable() const {
    if (Spiral::IsEmptyCellAvailable()) return true;
    // A full board past the first levels is when the storage is worth showing.
    if (DataManager::ExperienceLevel() > 2) {
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->ActivateTutorial(TutorialType::Storage);
    }
    return false;
}

// Callers put the item on its cell first, so the order handler looks at a board that already holds
// it.
void BoardManager::OrderReCheck() const {
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->OnServableItemUpdate();
}

void BoardManager::Select(BaseItem& item) {
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->SetSelectedFrame(&item);
}

// The cell is tested before the factory is asked, so no item is made that has nowhere to go, and
// an occupied cell is never overwritten. The new item is not positioned, saved or reported to the
// orders here; that is left to the caller. Null means no factory, a taken cell or no item from the
// factory.
BaseItem* BoardManager::Place(const std::string& itemId, ItemType itemType, Cell& cell) {
    ItemsFactory* factory = ItemsFactory::Instance();
    if (factory == nullptr || !cell.IsEmpty()) return nullptr;
    BaseItem* item = factory->GenerateNewItem(itemId, itemType);
    if (item != nullptr) cell.AddItem(item);
    return item;
}

// The caller takes on the order recheck and the save. PlaceItemCharacterToBoard, for one, saves at
// once and rechecks on landing.
BaseItem* BoardManager::SpawnItemWithNoOrderSync(const std::string& itemId, Cell& cell) {
    return Place(itemId, ItemType::None, cell);
}

BaseItem* BoardManager::GenerateItemByType(const std::string& itemId, ItemType itemType, Cell& cell) {
    return Place(itemId, itemType, cell);
}

void BoardManager::GenerateItemAtCell(const std::string& itemId, Cell& cell) {
    BaseItem* item = Place(itemId, ItemType::None, cell);
    if (item == nullptr) return;
    OrderReCheck();
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*item, {}, false);
}

// Unlike the overload without a type, this one does not recheck the orders.
void BoardManager::GenerateItemAtCell(const std::string& itemId, ItemType itemType, Cell& cell) {
    BaseItem* item = Place(itemId, itemType, cell);
    if (item == nullptr) return;
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*item, {}, false);
}

// With no animation to bring the item in, it is set onto its cell's position directly. Neither the
// orders nor the save are touched.
void BoardManager::GenerateItemAtCellWithoutAnimation(const std::string& itemId, Cell& cell) {
    if (BaseItem* item = Place(itemId, ItemType::None, cell)) item->SetPosition();
}

// The orders are rechecked as soon as the merged item is on its cell, while ItemMoveAnimationEnd
// waits for the spawn animation to finish. By then the item may have been destroyed, hence the
// weak handle.
BaseItem* BoardManager::GenerateMergedItemAtCell(const std::string& itemId, Cell& cell) {
    BaseItem* item = Place(itemId, ItemType::None, cell);
    if (item == nullptr) return nullptr;
    OrderReCheck();
    engine::Weak<BaseItem> weak(item);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) {
        spawn->PlayItemSpawnAnimation(
            *item,
            [weak] {
                if (BaseItem* landed = weak.Get()) landed->ItemMoveAnimationEnd();
            },
            false);
    }
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles()) {
        const BaseItemDataSO* definition = item->GetBaseItemDataSO();
        // The effect is chosen by the item's level; an item without a definition gets the effect
        // of level 1.
        effects->PlayMergingEffect(cell.transform(), definition == nullptr ? 1 : definition->level);
    }
    return item;
}

// The item belongs to its new cell from the start and only its picture travels, so the orders can
// count it before it lands.
BaseItem* BoardManager::GenerateItemAtNearestCell(const std::string& itemId, Cell& currentCell) {
    Cell* cell = Spiral::GetNearestEmptyCell(currentCell);
    if (cell == nullptr) return nullptr;
    BaseItem* item = Place(itemId, ItemType::None, *cell);
    if (item == nullptr) return nullptr;
    OrderReCheck();
    // Touch is off while the item flies, and only the landed callback turns it on again. Every
    // path from here must therefore reach landed, which is why it is also called when there is no
    // flight.
    item->SetInteraction(false);
    engine::Weak<BaseItem> weak(item);
    // The position is copied, so the landing effect does not depend on the cell still being there
    // when the flight ends.
    engine::Vector3 landing = cell->transform().position();
    auto landed = [weak, landing] {
        BaseItem* arrived = weak.Get();
        if (arrived == nullptr) return;
        arrived->SetInteraction(true);
        arrived->ItemMoveAnimationEnd();
        if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
            effects->ItemSpawnEffect({landing.x, landing.y, 0.0f});
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimation(item->transform(), currentCell.transform().position(), landing, landed);
    } else {
        landed();
    }
    return item;
}

// The typed version neither rechecks the orders nor switches off interaction during the flight;
// otherwise it follows the same path as the one above.
BaseItem* BoardManager::GenerateItemAtNearestCell(const std::string& itemId, ItemType itemType, Cell& cell) {
    Cell* target = Spiral::GetNearestEmptyCell(cell);
    if (target == nullptr) return nullptr;
    BaseItem* item = Place(itemId, itemType, *target);
    if (item == nullptr) return nullptr;
    engine::Weak<BaseItem> weak(item);
    engine::Vector3 landing = target->transform().position();
    auto landed = [weak, landing] {
        BaseItem* arrived = weak.Get();
        if (arrived == nullptr) return;
        arrived->ItemMoveAnimationEnd();
        if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
            effects->ItemSpawnEffect({landing.x, landing.y, 0.0f});
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimation(item->transform(), cell.transform().position(), landing, landed);
    } else {
        landed();
    }
    return item;
}

// The item already exists, so it is added straight to the cell without Place. The board is saved
// before the flight begins, so a game closed in mid-flight still has the item on its cell.
bool BoardManager::PlaceMiniStorageItemToBoard(BaseItem& item) {
    Cell* cell = Spiral::GetEmptyCell();
    if (cell == nullptr) return false;
    cell->AddItem(&item);
    SaveBoardData();
    engine::Weak<BaseItem> weak(&item);
    engine::Vector3 landing = cell->transform().position();
    auto landed = [this, weak, landing] {
        BaseItem* arrived = weak.Get();
        if (arrived == nullptr) return;
        OrderReCheck();
        Select(*arrived);
        if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
            effects->ItemSpawnEffect({landing.x, landing.y, 0.0f});
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimationWithAction(item.transform(), landing,
                                            [weakBoard = engine::Weak<BoardManager>(this), landed] {
                                                if (weakBoard.Get() != nullptr) landed();
                                            });
    } else {
        // No flight will move the item, so it is put in place by hand before the landing steps
        // run.
        item.SetPosition();
        landed();
    }
    return true;
}

// There is no flight to wait for here, so the recheck, the save and the selection all happen
// before the call returns. A null result means the board was full and the item was left as it was.
Cell* BoardManager::PlaceMainStorageItemToBoard(BaseItem& item) {
    Cell* cell = Spiral::GetEmptyCell();
    if (cell == nullptr) return nullptr;
    cell->AddItem(&item);
    item.SetPosition();
    // Marked now, shown once the storage popup has hidden.
    if (ItemStorageOutAnimation* storageOut = CoreAnimationManager::StorageOut())
        storageOut->GenerateStorageOutAnimation(item.transform());
    OrderReCheck();
    SaveBoardData();
    Select(item);
    return cell;
}

void BoardManager::PlaceItemCharacterToBoard(const std::string& itemId, std::function<void(bool)> response,
                                             bool canSelectItem) {
    Cell* cell = Spiral::GetEmptyCell();
    // The answer comes before the gift is made: true says a cell was found, not that an item
    // stands on it. Place tests the cell again, so if the response itself fills that cell, the
    // gift is not placed over it.
    if (response) response(cell != nullptr);
    if (cell == nullptr) return;
    BaseItem* item = SpawnItemWithNoOrderSync(itemId, *cell);
    if (item == nullptr) return;
    SaveBoardData();
    engine::Weak<BaseItem> weak(item);
    engine::Vector3 landing = cell->transform().position();
    // Both the item and the board can be gone when the flight ends, and the landing steps are
    // skipped if either is.
    auto landed = [weakBoard = engine::Weak<BoardManager>(this), weak, canSelectItem, landing] {
        BaseItem* arrived = weak.Get();
        BoardManager* board = weakBoard.Get();
        if (arrived == nullptr || board == nullptr) return;
        board->OrderReCheck();
        if (canSelectItem) Select(*arrived);
        if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
            effects->ItemSpawnEffect({landing.x, landing.y, 0.0f});
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimationWithAction(item->transform(), landing, landed);
    } else {
        item->SetPosition();
        landed();
    }
}

void BoardManager::SaveBoardData() {
    if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
}

// The row is an index into allCellList, but the column is matched against each cell's columnIndex,
// not its place in the list. Short rows and cells that no longer exist simply give no match, and a
// row out of range gives null.
Cell* BoardManager::GetSellByRowAndColumn(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(allCellList.size())) return nullptr;
    for (const engine::Weak<Cell>& entry : allCellList[row].cellList) {
        Cell* cell = entry.Get();
        if (cell != nullptr && cell->columnIndex == column) return cell;
    }
    return nullptr;
}

// Rows may differ in length, so this is the longest one; a board without rows gives 0.
int BoardManager::GetHighestNumberColumn() const {
    std::size_t most = 0;
    for (const Row& row : allCellList)
        most = std::max(most, row.cellList.size());
    return static_cast<int>(most);
}

// The tests use the board's widest row, and the lookup then drops neighbours a shorter row lacks.
// With rows of 5 and 7 cells numbered from 0, the right side of row 0, column 4 passes the test (4
// < 6), but no column 5 is found there, so nothing is added.
std::vector<Cell*> BoardManager::GetNearbyCellList(int rowIndex, int columnIndex) const {
    std::vector<Cell*> cells;
    auto add = [&](bool test, int row, int column) {
        if (!test) return;
        if (Cell* cell = GetSellByRowAndColumn(row, column)) cells.push_back(cell);
    };
    add(rowIndex > 0, rowIndex - 1, columnIndex);
    add(rowIndex < static_cast<int>(allCellList.size()) - 1, rowIndex + 1, columnIndex);
    add(columnIndex > 0, rowIndex, columnIndex - 1);
    add(columnIndex < GetHighestNumberColumn() - 1, rowIndex, columnIndex + 1);
    return cells;
}

// Call this while the cell's record is still stored, before the removal clears it. Each call
// replaces the last, so only the latest removal can be undone, and an empty record leaves nothing
// to undo.
void BoardManager::SetRemoveItemCellData(Cell& cell) {
    BoardDataHandler* data = BoardDataHandler::Instance();
    _removedItemData = data == nullptr ? std::string() : data->GetData(cell.CellId());
    _removedItemCell = &cell;
}

// Forgets the remembered removal; no item is touched. From here on Undo returns null until another
// removal is stored.
void BoardManager::DestroySoldItem() {
    _removedItemCell.Reset();
    _removedItemData.clear();
}

void BoardManager::AddItemInCell(Cell& cell, BaseItem& item) {
    cell.AddItem(&item);
    OrderReCheck();
}

// The old cell is used when it is alive and empty. If it was taken meanwhile, the nearest empty
// cell is used; if it no longer exists, or that search finds none, the first empty cell anywhere
// will do.
BaseItem* BoardManager::Undo() {
    if (_removedItemData.empty()) return nullptr;
    Cell* cell = _removedItemCell.Get();
    if (cell != nullptr && !cell->IsEmpty()) cell = Spiral::GetNearestEmptyCell(*cell);
    if (cell == nullptr) cell = Spiral::GetEmptyCell();
    // A copy is needed because DestroySoldItem clears the member before the record is loaded.
    std::string data = _removedItemData;
    DestroySoldItem();  // one undo per removal, whatever happens below
    ItemsFactory* factory = ItemsFactory::Instance();
    if (cell == nullptr || factory == nullptr) {
        engine::Log::Warning("board: no empty cell to bring the removed item back; the undo is dropped");
        return nullptr;
    }
    BaseItem* item = factory->LoadItem(data);
    if (item == nullptr) return nullptr;
    AddItemInCell(*cell, *item);
    return item;
}

void BoardManager::UndoSoldItem() {
    BaseItem* item = Undo();
    if (item == nullptr) return;
    // OnUndoSellItem runs the item's own code, which might remove it, so the item is looked up
    // again before it is selected. An item that is not an ISellableItem is still restored and
    // selected.
    engine::Weak<BaseItem> weak(item);
    if (ISellableItem* sellable = dynamic_cast<ISellableItem*>(item)) sellable->OnUndoSellItem();
    if (BaseItem* restored = weak.Get()) Select(*restored);
}

void BoardManager::UndoDeleteItem() {
    BaseItem* item = Undo();
    if (item == nullptr) return;
    engine::Weak<BaseItem> weak(item);
    if (IDeleteable* deleteable = dynamic_cast<IDeleteable*>(item)) deleteable->OnUndoDeleteItem();
    if (BaseItem* restored = weak.Get()) Select(*restored);
}

// The parent is shaken rather than the board, so the position Initialize gave the board stays as
// it is.
void BoardManager::ShowBoardFullShakeAnimation() {
    engine::GameObject* parent = gameObject().parent();
    if (parent == nullptr) return;
    StartCoroutine(Shake(engine::Weak<engine::GameObject>(parent)));
}

// The swing fades evenly to nothing: halfway, at 0.15 seconds, fade is 0.5 and the offset reaches
// at most 0.03 on each axis. At 20 swings a second, x makes 6 full swings in the 0.3 seconds. The
// parent is looked up again every frame because it can be destroyed between frames.
engine::Routine BoardManager::Shake(engine::Weak<engine::GameObject> target) {
    constexpr float kSeconds = 0.3f, kStrength = 0.06f, kVibrato = 20.0f;
    for (float t = 0.0f; t < kSeconds; t += engine::Time::DeltaTime()) {
        engine::GameObject* parent = target.Get();
        if (parent == nullptr) co_return;
        float fade = 1.0f - t / kSeconds;
        float phase = t * kVibrato * 6.2831853f;
        // The y swing runs 1.3 times as fast as x, so the path does not repeat as a plain circle.
        parent->transform().SetLocalPosition(boardPosition +
                                             engine::Vector3(std::sin(phase), std::cos(phase * 1.3f), 0.0f) *
                                                 (kStrength * fade));
        co_await engine::NextFrame();
    }
    // The last frame of the loop still leaves a small offset, so the parent is put exactly back to
    // rest.
    if (engine::GameObject* parent = target.Get()) parent->transform().SetLocalPosition(boardPosition);
}

}  // namespace game
