#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/MainGame/DataManagement/IDataSaveStrategy.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"

namespace game {

/// Keeps the board map as JSON under its own preference key
/// ("COREGAME_BOARD_DATA_KEY"), outside the coordinator. No feature uses it;
/// kept for boards saved that way. A component of the persistent scene.
class PrefDataSaveStrategy final : public engine::Behaviour,
                                   public IDataSaveStrategy<PlayerGameDataManager::BoardMap> {
public:
    void SaveData(const PlayerGameDataManager::BoardMap& board) override;
    /// None while the key is absent; a damaged text is logged and reads as none.
    std::optional<PlayerGameDataManager::BoardMap> GetData() const override;
};

}  // namespace game
