/*
 * Reads the board's shape and starting items and refuses a bad file at load, naming the field at
 * fault. The row lengths are first turned into a set of cell ids; the starting board's keys are
 * then matched against that set in both directions, so no key is unknown and no cell is left out.
 */
#include "game/MainGame/Gameplay/BoardTemplateData.h"

#include <map>
#include <set>

#include "game/MainGame/Gameplay/Cell.h"

namespace game {

BoardTemplateData BoardTemplateData::Load(const engine::ContentFile& file) {
    BoardTemplateData data;
    data.rows = file.ReadField<std::vector<int>>("rows");
    data.cellSize = file.Json().value("cellSize", 1.0f);
    if (data.rows.empty()) throw engine::ContentError(file.Name(), "rows", "is empty");
    if (data.cellSize <= 0.0f) throw engine::ContentError(file.Name(), "cellSize", "must be above 0");
    std::set<int> ids;
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        if (data.rows[r] < 1 || data.rows[r] > Cell::kRowFactor)
            throw engine::ContentError(file.Name(), "rows[" + std::to_string(r) + "]", "must be 1 to 7");
        // An id is the column plus the row times kRowFactor: with a factor of 7, row 2, column 3
        // is cell 17. Short rows leave gaps, and ids in a gap are not cells.
        for (int c = 0; c < data.rows[r]; ++c)
            ids.insert(c + static_cast<int>(r) * Cell::kRowFactor);
    }
    std::map<std::string, std::string> start =
        file.ReadField<std::map<std::string, std::string>>("liveBuildData");
    std::set<int> named;
    for (const auto& [key, record] : start) {
        // A key that is not a number, or is too large for an int, leaves -1, which no cell has, so
        // it is refused below like any unknown id.
        int id = -1;
        try {
            id = std::stoi(key);
        } catch (const std::exception&) {
        }
        if (ids.count(id) == 0)
            throw engine::ContentError(file.Name(), "liveBuildData." + key, "is not a cell of the board");
        // An empty record stands for an empty cell and is allowed; other text must parse as JSON.
        if (!record.empty() && !engine::json::Value::accept(record))
            throw engine::ContentError(file.Name(), "liveBuildData." + key, "is not a JSON record");
        named.insert(id);
    }
    for (int id : ids) {
        if (named.count(id) == 0)
            throw engine::ContentError(file.Name(), "liveBuildData",
                                       "has no key for cell " + std::to_string(id));
    }
    data.liveBuildData = engine::json::Dump(file.Json().at("liveBuildData"));
    return data;
}

}  // namespace game
