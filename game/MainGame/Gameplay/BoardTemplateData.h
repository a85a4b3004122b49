#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"

namespace game {

/// The shape of the board and its starting items, read from
/// content/Board/BoardTemplate.json: the cell count of every row (row 0 at
/// the top, at most 7 each) and the starting board, a map from every cell id
/// to the record of the item on it or "".
struct BoardTemplateData {
    std::vector<int> rows;      // cells per row; 1 to 7 each, at least one row
    float cellSize = 1.0f;      // world units between cell centres; > 0
    std::string liveBuildData;  // the starting board as JSON text

    /// Throws engine::ContentError naming the asset and the field; the
    /// starting board must name every cell id, and only those.
    static BoardTemplateData Load(const engine::ContentFile& file);
};

}  // namespace game
