#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Gameplay/Row.h"

namespace game {

class BaseItem;

/// The board: its rows of cells, loading the saved items onto them, the
/// spawning and placing operations every item kind, the storage and the
/// gift box use, and the one undo of a sale or deletion. A component on the
/// board template; BoardManager::Instance() is the live board from its wake
/// until the board is destroyed.
///
/// Spawning and placing need an empty cell; each answers none (and leaves
/// the board unchanged) when there is none, so a caller sees a full board
/// rather than a crash.
class BoardManager final : public engine::Behaviour {
public:
    static BoardManager* Instance() { return instance_.Get(); }

    engine::Weak<engine::GameObject> boardRect;  // the layout box the board lines up with; may be none
    std::vector<Row> allCellList;                // rows in row-index order; set by the template
    engine::Vector3 boardPosition;               // rest position of the board's parent after a shake

    const std::vector<Row>& AllCellList() const { return allCellList; }
    Cell* RemovedItemCell() const { return _removedItemCell.Get(); }
    const std::string& RemovedItemData() const { return _removedItemData; }

    void Initialize();
    void GenerateItemsOnGrid();
    /// True when any cell is empty.
    bool IsEmptyCellAvailable() const;

    BaseItem* SpawnItemWithNoOrderSync(const std::string& itemId, Cell& cell);
    BaseItem* GenerateItemByType(const std::string& itemId, ItemType itemType, Cell& cell);
    void GenerateItemAtCell(const std::string& itemId, Cell& cell);
    void GenerateItemAtCell(const std::string& itemId, ItemType itemType, Cell& cell);
    void GenerateItemAtCellWithoutAnimation(const std::string& itemId, Cell& cell);
    BaseItem* GenerateMergedItemAtCell(const std::string& itemId, Cell& cell);
    /// Ring search from the cell; the item flies there. None on a full board.
    BaseItem* GenerateItemAtNearestCell(const std::string& itemId, Cell& currentCell);
    BaseItem* GenerateItemAtNearestCell(const std::string& itemId, ItemType itemType, Cell& cell);

    /// Into the first empty cell in row order; false (nothing placed) on a full board.
    bool PlaceMiniStorageItemToBoard(BaseItem& item);
    Cell* PlaceMainStorageItemToBoard(BaseItem& item);
    /// Tells response (may be empty) whether a cell was found, then places the gift.
    void PlaceItemCharacterToBoard(const std::string& itemId, std::function<void(bool)> response,
                                   bool canSelectItem);

    void SaveBoardData();
    /// Above, below, left, right, each only when it exists.
    std::vector<Cell*> GetNearbyCellList(int rowIndex, int columnIndex) const;
    Cell* GetSellByRowAndColumn(int row, int column) const;
    int GetHighestNumberColumn() const;

    /// Remembers the cell and its current record for one undo.
    void SetRemoveItemCellData(Cell& cell);
    /// Brings the remembered item back: into its old cell when that is still
    /// empty, else into the nearest empty cell, else the undo is dropped
    /// (an item that arrived meanwhile is never overwritten).
    void UndoSoldItem();
    void UndoDeleteItem();
    void AddItemInCell(Cell& cell, BaseItem& item);
    void DestroySoldItem();

    void ShowBoardFullShakeAnimation();
    void SetBoardParentOriginalPosition() { boardPosition = engine::Vector3(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BaseItem* Undo();  // the restored item, or none
    BaseItem* Place(const std::string& itemId, ItemType itemType, Cell& cell);
    void OrderReCheck() const;
    static void Select(BaseItem& item);
    engine::Routine Shake(engine::Weak<engine::GameObject> target);

    static inline engine::Weak<BoardManager> instance_;
    std::string _removedItemData;
    engine::Weak<Cell> _removedItemCell;
};

}  // namespace game
