/*
 * Opens the board's starting areas: UnlockCells hides area 0's markers, then looks up area 1's
 * cells and destroys their covers. Weak references that have emptied are skipped, but an area 1
 * missing from the asset ends the run with an exception. The stored next area doesn't change what
 * is opened here.
 */
#include "game/MainGame/Gameplay/BoardAreaManager.h"

#include <stdexcept>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"

namespace game {

const std::vector<CellDetails>& BoardAreaManager::GetCellDetails(int areaId) const {
    if (boardAreaSO != nullptr) {
        for (const BoardArea& area : boardAreaSO->boardAreaList) {
            if (area.areaId == areaId) return area.cellList;
        }
    }
    throw std::runtime_error("BoardAreaId " + std::to_string(areaId) + " Not Found In BoardAreaSO");
}

void BoardAreaManager::DisableLockIfAreaAlreadyUnlocked(int areaId) {
    for (const engine::Weak<AreaLock>& entry : areaLocks) {
        AreaLock* marker = entry.Get();
        if (marker != nullptr && marker->areaId == areaId) marker->HideObject();
    }
}

void BoardAreaManager::UnlockCells() {
    DisableLockIfAreaAlreadyUnlocked(0);
    BoardManager* board = BoardManager::Instance();
    // Without a board there are no covers to remove, so the area asset isn't consulted and nothing
    // is thrown.
    if (board == nullptr) return;
    const std::vector<Row>& rows = board->AllCellList();
    for (const CellDetails& details : GetCellDetails(1)) {
        // The asset may list cells past this board's last row or a short row's end; they are
        // skipped.
        if (details.rowIndex >= static_cast<int>(rows.size())) continue;
        const Row& row = rows[details.rowIndex];
        if (details.colIndex >= static_cast<int>(row.cellList.size())) continue;
        Cell* cell = row.cellList[details.colIndex].Get();
        if (cell == nullptr) continue;
        if (CellUnlockFeature* cover = cell->cellUnlockFeature.Get()) cover->DestroyUnlockFeature();
    }
}

int BoardAreaManager::ReadyToUnlockArea() {
    return engine::Prefs::GetInt(boardAreaKey, 1);
}

void BoardAreaManager::SetReadyToUnlockArea(int area) {
    engine::Prefs::SetInt(boardAreaKey, area);
}

}  // namespace game
