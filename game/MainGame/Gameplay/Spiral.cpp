/*
 * Finds cells on the board last given to SetBoard, either by walking outward in square rings or by
 * scanning in row order. Everything reads the rows through AllCellList, which is empty when there
 * is no board, so searches then return null or an empty list. The ring searches produce raw
 * coordinates, many of them off the board, and rely on IsValidIndex to filter them.
 */
#include "game/MainGame/Gameplay/Spiral.h"

#include <algorithm>

#include "game/MainGame/Gameplay/BoardManager.h"

namespace game {
namespace {

engine::Weak<BoardManager>& Board() {
    static engine::Weak<BoardManager> board;
    return board;
}

}  // namespace

void Spiral::SetBoard(BoardManager* board) {
    Board() = board;
}

const std::vector<Row>& Spiral::AllCellList() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Row> kNone;
    BoardManager* board = Board().Get();
    return board == nullptr ? kNone : board->AllCellList();
}

int Spiral::RowCount() {
    return static_cast<int>(AllCellList().size());
}

int Spiral::ColumnCount() {
    std::size_t most = 0;
    for (const Row& row : AllCellList())
        most = std::max(most, row.cellList.size());
    return static_cast<int>(most);
}

int Spiral::GetMaxCycle() {
    // Enough rings to reach across the board from any start: with 9 rows and 7 columns, the
    // farthest row from row 0 is 8 away, within the 9 rings.
    return std::max(RowCount(), ColumnCount());
}

int Spiral::GetCellCount() {
    int count = 0;
    for (const Row& row : AllCellList())
        count += static_cast<int>(row.cellList.size());
    return count;
}

Cell* Spiral::GetCellByRowAndIndex(int row, int column) {
    const std::vector<Row>& rows = AllCellList();
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    for (const engine::Weak<Cell>& entry : rows[row].cellList) {
        Cell* cell = entry.Get();
        // Matches the indices the cell itself carries, not its place in the list, and passes over
        // handles whose cell is gone.
        if (cell != nullptr && cell->rowIndex == row && cell->columnIndex == column) return cell;
    }
    return nullptr;
}

bool Spiral::IsValidIndex(int x, int y, bool mustEmpty) {
    const std::vector<Row>& rows = AllCellList();
    if (x < 0 || x >= static_cast<int>(rows.size())) return false;
    if (y < 0 || y >= static_cast<int>(rows[x].cellList.size())) return false;  // this row's own length
    Cell* cell = GetCellByRowAndIndex(x, y);
    return cell != nullptr && (!mustEmpty || cell->IsEmpty());
}

// Each ring d starts from its upper right corner and takes 2d steps left, down, right and up,
// visiting 8d positions with the corner last. Around (4, 4), ring 1 visits (3, 4) first and ends
// on (3, 5); one step up and right from there gives (2, 6), the corner of ring 2. The start cell
// is never visited.
template <class Visit>
void Spiral::WalkRings(int row, int column, int cycles, Visit visit) {
    int r = row, c = column;
    for (int d = 1; d <= cycles; ++d) {
        --r;
        ++c;  // the ring's corner (row - d, column + d)
        const int steps = 2 * d;
        const int moves[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& move : moves) {
            for (int s = 0; s < steps; ++s) {
                r += move[0];
                c += move[1];
                if (visit(r, c)) return;
            }
        }
    }
}

Cell* Spiral::GetEmptyCell(const Cell& selectedCell) {
    Cell* found = nullptr;
    WalkRings(selectedCell.rowIndex, selectedCell.columnIndex, GetMaxCycle(), [&](int r, int c) {
        if (!IsValidIndex(r, c, true)) return false;
        found = GetCellByRowAndIndex(r, c);
        return true;
    });
    return found;
}

bool Spiral::TryGetEmptyCell(const Cell& cell, Cell*& emptyCell) {
    emptyCell = GetEmptyCell(cell);
    return emptyCell != nullptr;
}

Cell* Spiral::GetEmptyCell() {
    for (const Row& row : AllCellList()) {
        for (const engine::Weak<Cell>& entry : row.cellList) {
            Cell* cell = entry.Get();
            if (cell != nullptr && cell->IsEmpty()) return cell;
        }
    }
    return nullptr;
}

std::vector<Cell*> Spiral::GetNearestCell(const Cell& currentCell, int noOfCycle) {
    std::vector<Cell*> cells;
    WalkRings(currentCell.rowIndex, currentCell.columnIndex, noOfCycle, [&](int r, int c) {
        if (IsValidIndex(r, c, false)) cells.push_back(GetCellByRowAndIndex(r, c));
        // Never stops the walk, so all the rings asked for are covered.
        return false;
    });
    return cells;
}

}  // namespace game
