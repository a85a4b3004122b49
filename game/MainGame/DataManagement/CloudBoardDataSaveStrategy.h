#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/MainGame/DataManagement/IDataSaveStrategy.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Keeps the board map (cell id to item text) in PlayerGameDataManager under
/// this strategy's id,
/// synced or device-only, and saves everything. A component of the
/// persistent scene; the feature holds it for the length of a board entry.
class CloudBoardDataSaveStrategy final : public engine::Behaviour,
                                         public IDataSaveStrategy<PlayerGameDataManager::BoardMap> {
public:
    ComponentId id;               // a key of saved data: never change it
    bool isSyncWithCloud = true;  // false keeps it on the device only

    void SaveData(const PlayerGameDataManager::BoardMap& value) override;
    std::optional<PlayerGameDataManager::BoardMap> GetData() const override;
};

}  // namespace game
