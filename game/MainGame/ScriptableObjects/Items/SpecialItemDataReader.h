#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// Reads the definitions of the board's special kinds: collectables,
/// packages, reward selections, the two boosters and the automatic source.
/// BoardItemsDataSO hands it every item whose kind it does not read itself.
/// Stateless.
class SpecialItemDataReader final {
public:
    /// The kind's definition with the common fields (itemId, nextItemId,
    /// level, itemName) and its own; none when the kind is not one of these.
    /// Throws engine::ContentError naming the asset and the field.
    static std::shared_ptr<BaseItemDataSO> Read(const engine::ContentFile& file,
                                                const engine::json::Value& json, const std::string& where,
                                                const ComponentId& categoryId, ItemType itemType);
};

}  // namespace game
