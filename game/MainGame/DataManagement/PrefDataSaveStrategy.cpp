/*
 * Writes the whole board as one JSON text straight to the preference store and reads it back,
 * replacing the earlier text on each save.
 */
#include "game/MainGame/DataManagement/PrefDataSaveStrategy.h"

#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"

namespace game {

void PrefDataSaveStrategy::SaveData(const PlayerGameDataManager::BoardMap& board) {
    engine::Prefs::SetString(PrefsKeys::Data::COREGAME_BOARD_DATA_KEY, engine::json::Write(board));
}

std::optional<PlayerGameDataManager::BoardMap> PrefDataSaveStrategy::GetData() const {
    if (!engine::Prefs::HasKey(PrefsKeys::Data::COREGAME_BOARD_DATA_KEY)) return std::nullopt;
    // The empty optional is the fallback for unreadable text, so damage and absence look alike to
    // the caller.
    return engine::json::ReadOr<std::optional<PlayerGameDataManager::BoardMap>>(
        engine::Prefs::GetString(PrefsKeys::Data::COREGAME_BOARD_DATA_KEY), {},
        PrefsKeys::Data::COREGAME_BOARD_DATA_KEY);
}

}  // namespace game
