#pragma once
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

/// One item slot of a story entity: its fixed key, which saves refer to, and
/// the item asset that fills it in the current content.
struct ItemData {
    LumaroId unique_save_key;
    LumaroId lumaroAssetId;

    const std::string& UniqueDataSaveKey() const { return unique_save_key.Id(); }
    const LumaroId& LumaroAssetId() const { return lumaroAssetId; }
};

}  // namespace game
