#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"

namespace game {

class Cell;

/// One cell of an area, by its list positions on the board.
struct CellDetails {
    int rowIndex = 0;
    int colIndex = 0;

    bool Equals(const Cell& cell) const;
};

/// The cells of one board area. Area 1 is open on every board; areas from 2
/// up stay covered.
struct BoardArea {
    int areaId = 0;
    std::vector<CellDetails> cellList;
};

/// The board's areas, read from content/Board/BoardAreaSO.json; shared by
/// the area manager for the length of a board entry.
struct BoardAreaSO {
    std::vector<BoardArea> boardAreaList;

    /// Throws engine::ContentError naming the asset and the field.
    static std::shared_ptr<BoardAreaSO> Load(const engine::ContentFile& file);
};

}  // namespace game
