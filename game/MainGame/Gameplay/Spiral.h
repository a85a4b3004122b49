#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Row.h"

namespace game {

class BoardManager;

/// The free-cell searches over the live board's rows. BoardManager.Initialize
/// points it at its board; with no board every search finds nothing.
///
/// The ring search walks square rings around a start cell, nearest ring
/// first, each from the cell above-right of the start going left along the
/// top. Each row is bounded by its own cell count, so a search finds every
/// empty cell the row-order scan finds (but the start cell): callers that
/// were told a cell is free are never left without one.
class Spiral final {
public:
    static void SetBoard(BoardManager* board);
    static const std::vector<Row>& AllCellList();

    /// Ring search from the cell; none when no other cell is empty.
    static Cell* GetNearestEmptyCell(const Cell& currentCell) { return GetEmptyCell(currentCell); }
    static Cell* GetEmptyCell(const Cell& selectedCell);
    static bool TryGetEmptyCell(const Cell& cell, Cell*& emptyCell);
    /// The first empty cell in row order, then column order; none on a full board.
    static Cell* GetEmptyCell();
    static bool IsEmptyCellAvailable() { return GetEmptyCell() != nullptr; }
    /// Every existing cell of the first noOfCycle rings around the cell, in ring order.
    static std::vector<Cell*> GetNearestCell(const Cell& currentCell, int noOfCycle);
    static int GetCellCount();
    static int RowCount();
    static int ColumnCount();  // the largest row's cell count
    static int GetMaxCycle();
    static bool IsValidIndex(int x, int y, bool mustEmpty);
    static Cell* GetCellByRowAndIndex(int row, int column);

private:
    /// Walks `cycles` rings around (row, column); visit answers true to stop.
    template <class Visit>
    static void WalkRings(int row, int column, int cycles, Visit visit);
};

}  // namespace game
