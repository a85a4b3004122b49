/*
 * Gives the collectable kinds their shared life on the board: binding to a definition, saving, the
 * chain's-end marker and the info bar. Init stores the definition first, because SetSprite reads
 * it for the marker, and registers the item last. What a collect does is left to each kind's
 * OnPointerSecondClick, which the bar's button calls as well.
 */
#include "game/MainGame/Gameplay/Items/CollectableBoardItem.h"

#include <stdexcept>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void CollectableBoardItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _collectableItemDataSO = std::dynamic_pointer_cast<const CollectableItemDataSO>(definition);
    // A null or foreign definition throws here, with KindName telling which kind refused it.
    if (_collectableItemDataSO == nullptr)
        throw std::logic_error(KindName() + ": " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no collectable definition");
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void CollectableBoardItem::LoadItem(const std::string& data,
                                    std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string CollectableBoardItem::GetData() {
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    // ItemType() is the derived kind's own answer, so a new item's record names that kind.
    return engine::json::Write(BaseItemPlayerData{ItemId(), ItemType()});
}

void CollectableBoardItem::SetInteraction(bool value) {
    // With its collider off the item can't be hit by pointer queries, yet it stays visible.
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(value);
}

void CollectableBoardItem::SetSprite() {
    BaseItem::SetSprite();
    ItemBody::ShowMaxTick(_maxTick.Get(), _collectableItemDataSO.get());
}

void CollectableBoardItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    // The bar keeps the callback and may outlive the item, so it holds a weak link; a press after
    // the item has gone does nothing.
    engine::Weak<CollectableBoardItem> weak(this);
    bar->SetCollectButton(CategoryId(), [weak] {
        if (CollectableBoardItem* item = weak.Get()) item->OnPointerSecondClick();
    });
}

std::string CollectableBoardItem::TokenDescription() const {
    // Before a definition is bound the text is empty. Level 3 with quantity 10 starts "Token level
    // 3." and offers 10 Tokens.
    if (_collectableItemDataSO == nullptr) return {};
    // Two blanks before "collect", as the bar has always shown it.
    return "Token level " + std::to_string(_collectableItemDataSO->level) + ". Tap to  collect " +
           std::to_string(_collectableItemDataSO->quantity) + " Tokens";
}

}  // namespace game
