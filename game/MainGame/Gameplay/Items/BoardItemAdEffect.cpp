/*
 * Ties a watched ad to a board item through a text key instead of a pointer, so the reward can
 * still find its item after the board has been rebuilt. For writes the key from the item's cell
 * and id, Find turns it back into a live item, and Apply, handed to AdManager by Register, gives
 * that item its ad. Register and Deregister must use the same feature name.
 */
#include "game/MainGame/Gameplay/Items/BoardItemAdEffect.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

PendingAdEffect BoardItemAdEffect::For(const BaseItem& item) {
    const Cell* cell = item.MyCell();
    if (cell == nullptr) return {};
    return PendingAdEffect{kFeature, std::to_string(cell->CellId()) + ":" + item.ItemId(), {}};
}

BaseItem* BoardItemAdEffect::Find(const std::string& key) {
    const std::size_t colon = key.find(':');
    BoardManager* board = BoardManager::Instance();
    if (colon == std::string::npos || board == nullptr) return nullptr;
    int cellId = 0;
    try {
        std::size_t used = 0;
        cellId = std::stoi(key.substr(0, colon), &used);
        // For "12:egg" the colon is at 2 and stoi uses 2 characters, so the cell is 12. "12x:egg"
        // has its colon at 3 and is refused.
        if (used != colon) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    const std::string itemId = key.substr(colon + 1);
    for (const Row& row : board->AllCellList()) {
        for (const engine::Weak<Cell>& entry : row.cellList) {
            Cell* cell = entry.Get();
            if (cell == nullptr || cell->CellId() != cellId) continue;
            BaseItem* item = cell->GetBaseItem();
            // The id must match too: a cell that now holds another item yields null, so the reward
            // can't go to a newcomer.
            return item != nullptr && item->ItemId() == itemId ? item : nullptr;
        }
    }
    return nullptr;
}

void BoardItemAdEffect::Register() {
    AdManager::RegisterPendingEffect(kFeature, &BoardItemAdEffect::Apply);
}

void BoardItemAdEffect::Deregister() {
    AdManager::DeregisterPendingEffect(kFeature);
}

void BoardItemAdEffect::Apply(const std::string& key) {
    BaseItem* item = Find(key);
    // An item that refuses the ad ends in the same warning as a missing one.
    if (item != nullptr && item->ApplyWatchedAd()) return;
    engine::Log::Warning("ads: the board item " + key + " of a watched ad is no longer there to take it");
}

}  // namespace game
