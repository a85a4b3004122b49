/*
 * Runs a booster that is used up by its second tap and pays its amount into the wallet.
 * MakeTemplate builds the bare object, then Init or LoadItem binds it to a definition and
 * registers it with the item handler and the discovery book. CollectItem takes it off the board,
 * saves, destroys it and pays last.
 */
#include "game/MainGame/Gameplay/Items/Boosters/InfiniteEnergyBoosterItem.h"

#include <stdexcept>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

namespace game {

ItemTemplate InfiniteEnergyBoosterItem::MakeTemplate() {
    engine::Template prefab{"InfiniteEnergyBoosterItem", [](engine::GameObject& root) {
                                root.layer = BoardLayers::Item;
                                // The renderer starts with no sprite, because the template serves
                                // the kind and the definition arrives only with Init.
                                engine::SpriteRenderer& renderer =
                                    ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
                                engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
                                InfiniteEnergyBoosterItem& item =
                                    root.AddComponent<InfiniteEnergyBoosterItem>();
                                item.spriteRenderer = &renderer;
                                item.col = &box;
                            }};
    return ItemTemplate{game::ItemType::InfiniteEnergyBooster, std::move(prefab)};
}

void InfiniteEnergyBoosterItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // The cast gives null both for a definition of another kind and for a null one, so either
    // throws here, before the item is registered anywhere. The message shows "?" when there is no
    // id to name.
    _infiniteEnergyBoosterItemDataSO =
        std::dynamic_pointer_cast<const InfiniteEnergyBoosterItemDataSO>(definition);
    if (_infiniteEnergyBoosterItemDataSO == nullptr)
        throw std::logic_error("booster: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no infinite-energy booster definition");
    BaseItem::SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void InfiniteEnergyBoosterItem::LoadItem(const std::string& data,
                                         std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Kept before Init so that GetData writes the loaded record back; an item made new has none
    // and builds its record from its id and kind.
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string InfiniteEnergyBoosterItem::GetData() {
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::InfiniteEnergyBooster});
}

void InfiniteEnergyBoosterItem::CollectItem() {
    // Read first because DestroyItem destroys this object at once, and its hold on the definition
    // goes with it.
    const int amount = _infiniteEnergyBoosterItemDataSO->noOfSeconds;
    // The cell is emptied before the board is saved, so the saved board no longer holds the
    // booster. Saving first would leave it there to be used again after a reload.
    ResetCell();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    SaveBoardData();
    DestroyItem();
    // This item is gone: only the amount read above is used from here on.
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(kRewardId, amount, true);
}

}  // namespace game
