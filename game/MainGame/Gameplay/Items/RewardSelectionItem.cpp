/*
 * Runs an item that is swapped for one of several candidates. A second tap passes the definition's
 * candidate ids to the popup, and the popup's answer comes back to SpawnSelectedReward, which
 * clears the cell, destroys the item, generates the chosen one there and saves the board. Init has
 * to come before any tap, since the tap reads the candidates from the definition Init stored.
 */
#include "game/MainGame/Gameplay/Items/RewardSelectionItem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/RewardSelection/RewardSelectionView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate RewardSelectionItem::MakeTemplate() {
    engine::Template prefab{"RewardSelectionItem",
                            [](engine::GameObject& root) { ItemBody::Add<RewardSelectionItem>(root); }};
    return ItemTemplate{game::ItemType::RewardSelection, std::move(prefab)};
}

void RewardSelectionItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _rewardSelectionItemDataSO = std::dynamic_pointer_cast<const RewardSelectionItemDataSO>(definition);
    // Thrown before the item is registered, so one with a missing definition or one of another
    // kind never reaches ItemHandler or the discovery book.
    if (_rewardSelectionItemDataSO == nullptr)
        throw std::logic_error("reward selection: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no reward-selection definition");
    BaseItem::SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void RewardSelectionItem::LoadItem(const std::string& data,
                                   std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string RewardSelectionItem::GetData() {
    // A loaded item writes its record back; one made new has none, so a record is built from its
    // id and type.
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::RewardSelection});
}

void RewardSelectionItem::OnPointerSecondClick() {
    RewardSelectionView* popup = CoreUIManager::GetView<RewardSelectionView>();
    if (popup == nullptr) {
        engine::Log::Warning("reward selection: the board has no reward-selection popup");
        return;
    }
    // A definition without a list opens the popup with no candidates.
    std::vector<std::string> ids =
        _rewardSelectionItemDataSO->SpawnItemList().value_or(std::vector<std::string>{});
    // The popup may answer after the item is gone; the weak reference then drops the choice.
    engine::Weak<RewardSelectionItem> weak(this);
    popup->ShowView(ItemId(), ids, [weak](const std::string& chosen) {
        if (RewardSelectionItem* item = weak.Get()) item->SpawnSelectedReward(chosen);
    });
}

void RewardSelectionItem::SpawnSelectedReward(const std::string& itemId) {
    // Taken before ResetCell and kept in a local, because the steps after DestroyItem must not
    // touch the item's members.
    engine::Weak<Cell> cell(MyCell());
    if (cell.Get() == nullptr) {
        engine::Log::Warning("reward selection: " + ItemId() + " chose " + itemId + " while on no cell");
        return;
    }
    // Off the board first, so the chosen item finds its cell empty.
    ResetCell();
    DestroyItem();
    Cell* target = cell.Get();
    BoardManager* board = BoardManager::Instance();
    if (target == nullptr || board == nullptr) return;
    board->GenerateItemAtCell(itemId, *target);
    board->SaveBoardData();
}

}  // namespace game
