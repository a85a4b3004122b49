/*
 * Makes an item's scene object on first request and hands back the same one while it lives.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"

#include <stdexcept>

#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"

namespace game {

Item* EntityAssetSO::GetInstantiatedItem(engine::GameObject* parent) {
    // An item given through SetInstantiatedItem is returned here too, so such an asset needs no
    // template and parent is ignored.
    if (Item* item = instantiatedItem.Get()) return item;
    if (prefabItem == nullptr) throw std::logic_error("Prefab not assigned at " + name);
    engine::GameObject& made = engine::Instantiate(*prefabItem, parent);
    Item* item = made.GetComponent<Item>();
    if (item == nullptr) item = &made.AddComponent<Item>();  // the reader asks for one; never a missing item
    instantiatedItem = item;
    return item;
}

void EntityAssetSO::SetInstantiatedItem(Item* item) {
    instantiatedItem = item;
}

}  // namespace game
