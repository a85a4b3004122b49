/*
 * Counts and removes an event's leftover tokens in three places, the board's cells, the gifts and
 * storage, and shows what they paid. The board is searched by kind and id, the other two by id
 * alone, and a place whose manager is absent counts as empty. A caller that needs the count must
 * ask for it before the removal, which reports nothing back.
 */
#include "game/MainGame/EventsPassive/EventItemConversion.h"

#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kRewardsTitle = "Rewards";

CharacterDataHandler* Gifts() {
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr ? wallet->GetDataHandler<CharacterDataHandler>() : nullptr;
}

// The tokens of that id and kind standing on the board's cells.
std::vector<BaseItem*> BoardTokens(ItemType kind, const std::string& itemId) {
    std::vector<BaseItem*> found;
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* tokens = items != nullptr ? items->GetItems(kind) : nullptr;
    if (tokens == nullptr) return found;
    for (const engine::Weak<BaseItem>& entry : *tokens) {
        BaseItem* item = entry.Get();
        // An item without a cell is passed over, so it is neither counted nor removed as a board
        // token.
        if (item != nullptr && item->MyCell() != nullptr && item->ItemId() == itemId) found.push_back(item);
    }
    return found;
}

}  // namespace

// Two tokens on the board, one among the gifts and three in storage give 6.
int EventItemConversion::GetEventTokenCount(ItemType kind, const std::string& itemId) {
    int count = static_cast<int>(BoardTokens(kind, itemId).size());
    if (CharacterDataHandler* gifts = Gifts()) count += gifts->GetItemCount(itemId);
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) count += storage->GetItemCount(itemId);
    return count;
}

void EventItemConversion::RemoveItemFromData(ItemType kind, const std::string& itemId) {
    std::vector<BaseItem*> onBoard = BoardTokens(kind, itemId);
    // The tokens were gathered into a separate list first, so destroying them cannot disturb this
    // loop even if the ItemHandler's own list changes.
    for (BaseItem* token : onBoard) {
        token->ResetCell();
        token->DestroyItem();
    }
    // One save after the loop covers all the removed tokens; with none on the board there is no
    // change to save.
    if (!onBoard.empty())
        if (BoardManager* board = BoardManager::Instance()) board->SaveBoardData();
    if (CharacterDataHandler* gifts = Gifts()) gifts->RemoveItemId(itemId);
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->RemoveItemId(itemId);
}

void EventItemConversion::ShowRewards(const std::vector<RewardData>& merged) {
    if (merged.empty()) return;
    FxItemFactory* flights = FxItemFactory::Instance();
    if (flights == nullptr) return;
    // A reward view on show with its own list waits for its claim; one already
    // flying its list away takes this one for a showing of its own.
    CommonRewardView* open = GameplayUIManager::TryGetView<CommonRewardView>();
    if (open != nullptr && open->IsActive() && !open->IsCollecting()) {
        // The callback runs later, so it keeps its own copy of merged and only a weak handle to
        // the factory. If the factory is gone when the view hides, nothing is shown.
        engine::Weak<FxItemFactory> weakFlights(flights);
        open->RegisterOnHideComplete([weakFlights, merged] {
            if (FxItemFactory* later = weakFlights.Get())
                later->ShowRewardView(merged, {}, true, kRewardsTitle);
        });
        return;
    }
    flights->ShowRewardView(merged, {}, true, kRewardsTitle);
}

}  // namespace game
