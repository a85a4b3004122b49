/*
 * Holds the board's cell records in memory between loading and saving. Initialize fills the
 * dictionary from the save strategy or the starting board, cell edits then change only memory, and
 * SaveBoardData passes the whole dictionary on. Without a strategy, loading falls back to the
 * starting board.
 */
#include "game/MainGame/Gameplay/BoardDataHandler.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"

namespace game {

void BoardDataHandler::Initialize() {
    std::optional<BoardMap> saved;
    if (CloudBoardDataSaveStrategy* strategy = cloudBoardDataSaveStrategy.Get()) saved = strategy->GetData();
    // A saved map without keys counts as no save, otherwise the board would come up with no cells.
    if (saved && !saved->empty()) {
        boardData = std::move(*saved);
        return;
    }
    boardData = SerializeUtility::DeserializeObject<BoardMap>(liveBuildData);
}

const std::string& BoardDataHandler::GetData(int id) const {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const std::string kEmpty;
    auto found = boardData.find(id);
    return found == boardData.end() ? kEmpty : found->second;
}

std::string BoardDataHandler::DamageKeyOf(int id) const {
    CloudBoardDataSaveStrategy* strategy = cloudBoardDataSaveStrategy.Get();
    std::string strategyId = strategy != nullptr ? strategy->id.stringId : std::string("board");
    // With no strategy the key is built as for a synced one named "board"; cell 12 then ends in
    // ".BoardData.12".
    bool synced = strategy == nullptr || strategy->isSyncWithCloud;
    return DamagedSave::PartKey(PrefsKeys::Sync_PlayerData, synced, strategyId) + ".BoardData." +
           std::to_string(id);
}

void BoardDataHandler::SaveBoardData() {
    try {
        // The strategy and the coordinator each ask for a save; one batch keeps it one commit.
        engine::PrefsBatch batch;
        // The strategy must receive the dictionary before the coordinator saves, or that save
        // would miss the latest edits.
        if (CloudBoardDataSaveStrategy* strategy = cloudBoardDataSaveStrategy.Get())
            strategy->SaveData(boardData);
        if (MainDataManager* saves = MainDataManager::Instance()) saves->SaveData();
    } catch (const std::exception& error) {
        // The failure ends here in the log; callers get no sign of it.
        engine::Log::Error(std::string("board: saving failed (") + error.what() + ")");
    }
}

}  // namespace game
