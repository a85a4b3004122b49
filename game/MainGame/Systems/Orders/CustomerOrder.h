#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Systems/Orders/OrderData.h"
#include "game/MainGame/Systems/Orders/OrderItem.h"
#include "game/MainGame/Systems/Orders/OrderState.h"

namespace game {

class IServableItem;

/// One order standing in the strip: its requested items, rewards and state.
/// Made by OrderHandler from an OrderData and shared with its card (the card
/// may outlive the order's place in the list while its serve animation runs).
class CustomerOrder final {
public:
    explicit CustomerOrder(const OrderData& data);

    std::string OrderId;                 // "" for a conditional order
    std::string CustomerType;            // replaced when that type already stands
    std::list<OrderItem> orderItemList;  // a list: the card keeps each item's address
    std::vector<RewardData> rewards;
    OrderState orderState = OrderState::None;
    bool isOrderReady = false;                // as last reported
    std::function<void(bool)> _onOrderReady;  // the card's ready look
    std::function<void()> _onOrderServe;      // the card leaves the strip's list

    /// Binds the card; the ready flag starts from the saved ready list.
    void Init(std::function<void(bool)> onReady, std::function<void()> onServe);
    /// Each order item claims one distinct item of `items` (its own copy);
    /// updates the state and reports readiness.
    void CheckOrder(const std::vector<engine::Weak<IServableItem>>& items);
    /// Consumes the item into the first order item with its id; false when
    /// none wants it.
    bool ServeItem(IServableItem& item);
    void OnOrderReady(bool ready);
    void OnOrderServe();

    bool HasAnyOrderItemLeft() const { return !orderItemList.empty(); }
    bool IsItemInOrder(const std::string& itemId) const;
    bool AreOrderItemsReady() const;
    int GetReadyItemCount() const;
    std::vector<std::string> GetUnreadyItems() const;
    std::string GetFirstNotReadyItem() const;
};

}  // namespace game
