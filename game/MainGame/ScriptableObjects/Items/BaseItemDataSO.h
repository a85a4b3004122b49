#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One authored board item: its id, its chain and the item it merges into.
/// Loaded with its category from content/Items; shared, read-only, by every
/// item made of it and alive while any of them holds it.
class BaseItemDataSO {
public:
    virtual ~BaseItemDataSO() = default;

    ItemType itemType = ItemType::Simple;                    // the kind an item of this definition is made as
    ComponentId categoryId;                                  // the chain
    ComponentId itemId;                                      // "L3_Picture": "L", the level, "_", the name
    ComponentId nextItemId{std::string(ComponentId::None)};  // the merge result; "None" ends the chain
    int level = 1;                                           // place in its chain, from 1
    std::string itemName;                                    // shown in the info bar
    bool isDeletable = false;                                // deleted rather than sold

    const std::string& ItemId() const { return itemId.stringId; }
    const std::string& CategoryId() const { return categoryId.stringId; }
    bool IsMaxLevel() const { return nextItemId.IsNone(); }
    /// The name of this definition's category; empty when no loaded set has it.
    std::string CategoryName() const;

    virtual std::string Description() const = 0;
    /// The ids this item produces; none for anything but a source.
    virtual std::optional<std::vector<std::string>> SpawnItemList() const { return std::nullopt; }
};

}  // namespace game
