#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Orders/IServableItem.h"
#include "game/MainGame/Systems/Orders/OrderGenerationData.h"
#include "game/MainGame/Systems/Orders/OrderHandler.h"

namespace game {

class GameOrdersView;

/// The board's orders: builds the standing orders of the current order level
/// (and the conditional ones), matches the servable items (on the board and
/// in storage) against them after every change, serves an order from its
/// card and brings in the next one. A manager of the board, made afresh at
/// every board entry; nothing of it is saved (the level manager saves).
class GameOrderHandler final : public Manager<GameOrderHandler> {
public:
    int RunningAnimationCount = 0;  // serve animations running; raised and lowered by the cards
    bool canShowFixOrders = true;   // a level shows at most maxVisibleOrders at once
    std::shared_ptr<const OrderGenerationData> orderGenerationData;  // set by the board's builder
    bool isBlockerOrderGenerated = false;                            // once per board entry

    /// Builds the orders of the current order level and hands the new ones to the strip.
    void Initialize();
    /// Re-checks every order against the servable items, sets their ticks,
    /// sorts the cards and saves the level record.
    void OnServableItemUpdate();
    /// Serves the order from its card: consumes its items, pays and saves.
    void OnOrderServe(const std::shared_ptr<CustomerOrder>& order);
    /// The next unserved, not standing order of the level, or the blocker card.
    void TryGenerateOrder();

    void AddServableItem(IServableItem* item);
    void RemoveServableItem(const IServableItem* item);
    void AddToAutoGenerativeList(const std::string& itemId);
    bool IsOrderItemAvailable(const std::string& itemId) const { return _orderHandler.IsItemInOrder(itemId); }
    bool IsAnyOrderReadyToServe() const { return _orderHandler.IsAnyOrderReadyToServe(); }
    std::vector<std::string> GetUnreadyOrderItems() const { return _orderHandler.GetUnreadyOrderItems(); }
    std::string GetFirstNotReadyItem() const { return _orderHandler.GetFirstNotReadyItem(); }
    GameOrdersView* GetGameOrdersView() const;

    const std::vector<std::shared_ptr<CustomerOrder>>& Orders() const { return _orderHandler.orders; }
    std::vector<IServableItem*> ServableItems() const;
    const std::vector<std::string>& AlreadyAvailableItems() const { return alreadyAvailableItems; }

private:
    std::vector<std::shared_ptr<CustomerOrder>> TryGenerateConditionalOrders();
    std::vector<OrderData> GetOrders() const;
    void GenerateBlockerOrder();
    engine::Routine ArrangeWhenIdle();
    static bool CanGenerateOrderForLevel(int level);
    OrderHandler& Handler();

    OrderHandler _orderHandler;
    bool customersTaken_ = false;
    std::vector<engine::Weak<IServableItem>> servableItems;
    std::vector<std::string> alreadyAvailableItems;
};

}  // namespace game
