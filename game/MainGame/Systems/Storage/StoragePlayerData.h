#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The storage's saved record, kept whole as JSON until the storage feature
/// gives it its fields. Saved as the "storageData" member of the board's GameData.
struct StoragePlayerData final : KeptJsonRecord {
    /// Slots the player owns, free plus bought; 0 when not saved.
    int CurrentSlotCount() const {
        auto found = fields.find("CurrentSlotCount");
        return found != fields.end() && found->is_number_integer() ? found->get<int>() : 0;
    }
};

}  // namespace game
