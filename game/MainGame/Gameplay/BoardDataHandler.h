#pragma once
#include <map>
#include <string>

#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/CloudBoardDataSaveStrategy.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The board dictionary: cell id to the JSON record of the item on that cell,
/// "" for an empty cell, a key for every cell. Loaded once per board entry,
/// changed by every placement and removal, and handed to the save only by
/// SaveBoardData. A manager of the board; the dictionary itself lives on in
/// the save between entries.
class BoardDataHandler final : public Manager<BoardDataHandler> {
public:
    using BoardMap = std::map<int, std::string>;

    std::string
        liveBuildData;  // the starting board: the JSON text of a map like boardData; set by the builder
    engine::Weak<CloudBoardDataSaveStrategy> cloudBoardDataSaveStrategy;  // set by the builder

    /// The saved board, or the starting board when nothing (or a map without
    /// keys) is saved. Writes nothing back. A starting board that does not
    /// parse is ours: it throws.
    void Initialize();
    /// The record of the cell id; "" when the dictionary has no such key.
    const std::string& GetData(int id) const;
    void SaveCellData(const std::string& cellData, int id) { boardData[id] = cellData; }
    void DeleteCellData(int id) { boardData[id] = std::string(); }
    /// The dictionary into its save strategy, then the coordinator saves:
    /// all of it one durable transaction.
    void SaveBoardData();

    const BoardMap& BoardData() const { return boardData; }
    /// Where a cell's record that cannot be used is kept aside:
    /// "GamePlayDataManager.<strategy id>.BoardData.<cell>" (its device-only
    /// form when the strategy is not synced).
    std::string DamageKeyOf(int id) const;

private:
    BoardMap boardData;
};

}  // namespace game
