#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Orders/IServableItem.h"

namespace game {

/// The board's orders. For now it keeps what the orders will be matched
/// against: the servable items (on the board and in storage) and the ids
/// that have been on the board; with no orders yet a re-check only counts.
/// A manager of the board.
class GameOrderHandler final : public Manager<GameOrderHandler> {
public:
    void Initialize() {}
    void AddServableItem(IServableItem* item);
    void RemoveServableItem(const IServableItem* item);
    /// Matches the servable items against the open orders.
    void OnServableItemUpdate() { ++reChecks_; }
    void AddToAutoGenerativeList(const std::string& itemId);

    std::vector<IServableItem*> ServableItems() const;
    const std::vector<std::string>& AlreadyAvailableItems() const { return alreadyAvailableItems; }
    int ReCheckCount() const { return reChecks_; }

private:
    std::vector<engine::Weak<IServableItem>> servableItems_;
    std::vector<std::string> alreadyAvailableItems;
    int reChecks_ = 0;
};

}  // namespace game
