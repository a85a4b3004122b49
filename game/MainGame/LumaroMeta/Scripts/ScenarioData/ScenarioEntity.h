#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

class EntitySaveData;

/// The root of a character's or a room's scene object: the item objects
/// placed in its template, and the entity's item assets by id once loaded.
class ScenarioEntity final : public engine::Behaviour {
public:
    using ItemMap = std::map<std::string, std::shared_ptr<EntityAssetSO>>;

    LumaroId entityId;
    std::vector<engine::Weak<Item>> itemObjects;  // set by the template
    ItemMap allLumaroItems;

    /// Keeps the map and binds each asset to the first placed object named like its itemName.
    void LoadItems(ItemMap items);
    /// Brings back the saved look: every saved item set at once.
    void Init(EntitySaveData& saved);
    /// The asset of an id; an id the entity lacks is a content error.
    EntityAssetSO& ReadItem(const LumaroId& id) const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioEntity>(*this);
    }
};

}  // namespace game
