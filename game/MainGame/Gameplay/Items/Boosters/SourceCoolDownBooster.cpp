/*
 * Runs a booster whose second tap ends the cooldown of chosen sources on the board and then uses
 * the booster up. The sources come from the item handler's registry, and the definition's id list
 * decides which of them are reached. Init must have bound the definition before a tap, since
 * CoolDownSource reads the list without a check.
 */
#include "game/MainGame/Gameplay/Items/Boosters/SourceCoolDownBooster.h"

#include <stdexcept>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Items/ISourceItem.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

namespace game {

ItemTemplate SourceCoolDownBooster::MakeTemplate() {
    engine::Template prefab{"SourceCoolDownBooster",
                            [](engine::GameObject& root) { ItemBody::Add<SourceCoolDownBooster>(root); }};
    return ItemTemplate{game::ItemType::SourceCoolDownBooster, std::move(prefab)};
}

void SourceCoolDownBooster::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _sourceCoolDownBoosterDataSO = std::dynamic_pointer_cast<const SourceCoolDownBoosterDataSO>(definition);
    // Null for a missing definition as well as for one of another kind; both throw before the item
    // is registered.
    if (_sourceCoolDownBoosterDataSO == nullptr)
        throw std::logic_error("booster: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no source-cooldown booster definition");
    BaseItem::SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void SourceCoolDownBooster::LoadItem(const std::string& data,
                                     std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string SourceCoolDownBooster::GetData() {
    // A loaded booster saves the record it was read from; a new one has none, so its record is put
    // together from its id and kind.
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::SourceCoolDownBooster});
}

void SourceCoolDownBooster::OnPointerSecondClick() {
    // Runs while the booster still exists, since it reads the list from its definition. It reports
    // nothing back, so the booster is spent whether or not a source matched.
    CoolDownSource();
    ResetCell();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    // Comes after ResetCell, so the board is saved without the booster.
    SaveBoardData();
    DestroyItem();
}

void SourceCoolDownBooster::CoolDownSource() {
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr) return;
    const ItemHandler::ItemList* sources = items->GetItems(game::ItemType::StaticSimpleSource);
    if (sources == nullptr) return;  // none registered since the board was set up: nothing to recharge
    // A copy: a recharged source saves and may touch the registry.
    const ItemHandler::ItemList list = *sources;
    for (const engine::Weak<BaseItem>& entry : list) {
        for (const ComponentId& id : _sourceCoolDownBoosterDataSO->coolDownSourceItemIds) {
            // Looked up again for each id, because StopCoolDown on an earlier match may have
            // changed the board; a source that is gone reads as null and is skipped. With ids A
            // and B listed and sources A, A and C registered, both A sources are recharged and C
            // is left alone.
            BaseItem* item = entry.Get();
            if (item == nullptr || id.stringId != item->ItemId()) continue;
            if (auto* source = dynamic_cast<ISourceItem*>(item)) source->StopCoolDown();
        }
    }
}

}  // namespace game
