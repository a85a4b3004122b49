/*
 * Sets up items that sit under a half-transparent overlay drawn over the item body. New and loaded
 * items both pass through InitItem, which stores the definition, sets the sprite and registers the
 * item; loading first keeps the parsed record for saving.
 */
#include "game/MainGame/Gameplay/Items/WrapedItem.h"

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

ItemTemplate WrapedItem::MakeTemplate() {
    engine::Template prefab{
        "WrapedItem", [](engine::GameObject& root) {
            ItemBody::Add<WrapedItem>(root);
            engine::GameObject& wrap = engine::GameObject::Create("Wrapping", &root);
            ItemTemplateArt::AddRenderer(
                wrap, ItemTemplateArt::Tile("Board/Wrapping", engine::Color(0.55f, 0.75f, 0.95f, 0.55f)),
                ItemTemplateArt::kOverlayOrder);
        }};
    return ItemTemplate{game::ItemType::Wrapped, std::move(prefab)};
}

void WrapedItem::InitItem(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemDataSO = std::move(definition);
    SetSprite();
    // With no ItemHandler present the item is still set up, but it is not in the registry.
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
}

void WrapedItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    InitItem(std::move(definition));
}

std::string WrapedItem::GetData() {
    // A loaded item writes back the record it was read from; only one made through Init builds a
    // record from its definition's id.
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::Wrapped});
}

}  // namespace game
