#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"

namespace game {

class IServableItem;

/// The orders now standing in the strip, in the order they were added, and
/// the customer types a replacement customer is drawn from. A plain member
/// of GameOrderHandler, made and dropped with it.
class OrderHandler final {
public:
    std::vector<std::shared_ptr<CustomerOrder>> orders;
    std::vector<ComponentId> customers;

    std::vector<std::shared_ptr<CustomerOrder>> AddOrderRange(const std::vector<OrderData>& list);
    std::shared_ptr<CustomerOrder> AddOrder(const OrderData& data);
    /// Checks every order against the items, then sets every item's tick.
    void OnItemsReady(const std::vector<engine::Weak<IServableItem>>& items);
    /// Serves the first matching items into the order; when none of its
    /// items is left it is Served and leaves the list.
    void OnOrderServe(const std::shared_ptr<CustomerOrder>& order,
                      const std::vector<engine::Weak<IServableItem>>& items);
    void OnItemReady(IServableItem& item) const;

    bool IsOrderExist(const std::string& orderId) const;
    bool IsItemInOrder(const std::string& itemId) const;
    bool IsExistingCustomer(const std::string& customerType) const;
    /// The type itself when no standing order shows it; else a uniform draw
    /// among the customers nobody shows; else (none free) the type itself.
    std::string GetUniqueCustomerId(const std::string& customerType) const;
    bool IsAnyOrderReadyToServe() const;
    std::vector<std::string> GetUnreadyOrderItems() const;
    std::string GetFirstNotReadyItem() const;
};

}  // namespace game
