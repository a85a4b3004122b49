#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/MainGame/DataManagement/IDataSaveStrategy.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Keeps the order level's record in PlayerGameDataManager under this strategy's id,
/// synced or device-only, and saves everything. A component of the
/// persistent scene; the feature holds it for the length of a board entry.
class CloudLevelDataSaveStrategy final : public engine::Behaviour, public IDataSaveStrategy<LevelPlayerData> {
public:
    ComponentId id;               // a key of saved data: never change it
    bool isSyncWithCloud = true;  // false keeps it on the device only

    void SaveData(const LevelPlayerData& value) override;
    std::optional<LevelPlayerData> GetData() const override;
};

}  // namespace game
