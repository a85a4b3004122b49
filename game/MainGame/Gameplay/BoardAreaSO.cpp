/*
 * Reads the board's areas from JSON and rejects positions that can't be valid, so users of the
 * list need to check only the upper bounds.
 */
#include "game/MainGame/Gameplay/BoardAreaSO.h"

#include "game/MainGame/Gameplay/Cell.h"

namespace game {

// A key absent from the JSON keeps the member's default: a cell without rowIndex is read as row 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CellDetails, rowIndex, colIndex)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardArea, areaId, cellList)

bool CellDetails::Equals(const Cell& cell) const {
    return rowIndex == cell.rowIndex && colIndex == cell.columnIndex;
}

std::shared_ptr<BoardAreaSO> BoardAreaSO::Load(const engine::ContentFile& file) {
    auto areas = std::make_shared<BoardAreaSO>();
    areas->boardAreaList = file.ReadField<std::vector<BoardArea>>("boardAreaList");
    for (std::size_t a = 0; a < areas->boardAreaList.size(); ++a) {
        const BoardArea& area = areas->boardAreaList[a];
        for (std::size_t c = 0; c < area.cellList.size(); ++c) {
            const CellDetails& cell = area.cellList[c];
            // The number of rows isn't known here, so a row has no upper limit;
            // BoardAreaManager::UnlockCells skips those past the end.
            if (cell.rowIndex < 0 || cell.colIndex < 0 || cell.colIndex >= Cell::kRowFactor)
                throw engine::ContentError(
                    file.Name(),
                    "boardAreaList[" + std::to_string(a) + "].cellList[" + std::to_string(c) + "]",
                    "is outside the board");
        }
    }
    return areas;
}

}  // namespace game
