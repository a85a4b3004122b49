#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/BaseItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

class Item;

/// One item asset that can fill a slot of an entity: its slot, its own id,
/// its choice picture, its template, the name of an item object already
/// placed in the entity that stands for it, and how a choice of it unlocks.
class EntityAssetSO final {
public:
    std::string name;         // the asset's name, for messages
    std::string fixedItemId;  // the key of the slot it fills
    LumaroId itemId;
    engine::SpritePtr targetChoiceSprite;
    std::shared_ptr<const engine::Template> prefabItem;  // an object tree with an Item on its root
    std::string itemName;
    std::shared_ptr<BaseItemUnlock> itemUnlock;  // may be none

    const std::string& FixedItemId() const { return fixedItemId; }
    const LumaroId& ItemId() const { return itemId; }
    const engine::SpritePtr& ChoiceSprite() const { return targetChoiceSprite; }
    const std::string& ItemName() const { return itemName; }
    BaseItemUnlock* ItemUnlockData() const { return itemUnlock.get(); }

    /// The item in the scene, made from the template under parent (may be
    /// none) on first use and kept; the copy is named like the template.
    /// Throws "Prefab not assigned at <name>" without a template.
    Item* GetInstantiatedItem(engine::GameObject* parent);
    void SetInstantiatedItem(Item* item);
    /// The item in the scene if it was made, without making it.
    Item* ExistingItem() const { return instantiatedItem.Get(); }

private:
    engine::Weak<Item> instantiatedItem;
};

}  // namespace game
