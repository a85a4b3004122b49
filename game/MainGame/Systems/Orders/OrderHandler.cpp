/*
 * Keeps the list of standing orders and matches items against it. Orders enter through AddOrder,
 * are checked by OnItemsReady and leave through OnOrderServe once their last item is consumed. The
 * queries read the same list, so their answers change with each of these calls.
 */
#include "game/MainGame/Systems/Orders/OrderHandler.h"

#include <algorithm>

#include "game/MainGame/Managers/Helpers/Extensions.h"
#include "game/MainGame/Systems/Orders/IServableItem.h"

namespace game {

std::vector<std::shared_ptr<CustomerOrder>> OrderHandler::AddOrderRange(const std::vector<OrderData>& list) {
    std::vector<std::shared_ptr<CustomerOrder>> added;
    for (const OrderData& data : list)
        added.push_back(AddOrder(data));
    return added;
}

std::shared_ptr<CustomerOrder> OrderHandler::AddOrder(const OrderData& data) {
    auto order = std::make_shared<CustomerOrder>(data);
    // Must run before the order joins the list, or it would find itself there and always look like
    // a duplicate.
    if (IsExistingCustomer(order->CustomerType))
        order->CustomerType = GetUniqueCustomerId(order->CustomerType);
    orders.push_back(order);
    return order;
}

void OrderHandler::OnItemsReady(const std::vector<engine::Weak<IServableItem>>& items) {
    // A check can call out to the cards; walk a copy so the list may change.
    std::vector<std::shared_ptr<CustomerOrder>> standing = orders;
    // Orders are checked first and items are told afterwards, against the list as it stands once
    // those checks have run.
    for (const std::shared_ptr<CustomerOrder>& order : standing)
        order->CheckOrder(items);
    for (const engine::Weak<IServableItem>& entry : items)
        if (IServableItem* item = entry.Get()) OnItemReady(*item);
}

void OrderHandler::OnOrderServe(const std::shared_ptr<CustomerOrder>& order,
                                const std::vector<engine::Weak<IServableItem>>& items) {
    for (const engine::Weak<IServableItem>& entry : items) {
        IServableItem* item = entry.Get();
        // Items the order does not take are skipped. If an order wants two of an id and the list
        // holds three, the first two are consumed and the return below leaves the third alone.
        // When the items run out first, the order stays in the list.
        if (item == nullptr || !order->ServeItem(*item)) continue;
        if (order->HasAnyOrderItemLeft()) continue;
        order->OnOrderServe();
        std::erase(orders, order);
        return;
    }
}

void OrderHandler::OnItemReady(IServableItem& item) const {
    if (IsItemInOrder(item.ItemId())) {
        // Wanted items are told on every pass, even if they already show as ready; unwanted ones
        // only when they have a ready state to take back.
        item.OnItemReadyToServe(true);
    } else if (item.IsReady()) {
        item.OnItemReadyToServe(false);
    }
}

bool OrderHandler::IsOrderExist(const std::string& orderId) const {
    return std::any_of(orders.begin(), orders.end(), [&](const std::shared_ptr<CustomerOrder>& order) {
        return order->OrderId == orderId;
    });
}

bool OrderHandler::IsItemInOrder(const std::string& itemId) const {
    return std::any_of(orders.begin(), orders.end(), [&](const std::shared_ptr<CustomerOrder>& order) {
        return order->IsItemInOrder(itemId);
    });
}

bool OrderHandler::IsExistingCustomer(const std::string& customerType) const {
    return std::any_of(orders.begin(), orders.end(), [&](const std::shared_ptr<CustomerOrder>& order) {
        return order->CustomerType == customerType;
    });
}

std::string OrderHandler::GetUniqueCustomerId(const std::string& customerType) const {
    if (!IsExistingCustomer(customerType)) return customerType;
    // Drawing only among the free types ends; redrawing from all of them
    // until a free one comes would spin for ever once every type stands.
    std::vector<std::string> free;
    // A type listed twice in customers is collected once, so each free type has one entry in the
    // draw. With A, B and C listed and A standing, a second A becomes B or C.
    for (const ComponentId& customer : customers)
        if (!IsExistingCustomer(customer.stringId) &&
            std::find(free.begin(), free.end(), customer.stringId) == free.end())
            free.push_back(customer.stringId);
    // With every listed type standing, the order keeps its own type and two customers look alike.
    if (free.empty()) return customerType;
    return Extensions::GetRandomElement(free);
}

bool OrderHandler::IsAnyOrderReadyToServe() const {
    return std::any_of(orders.begin(), orders.end(), [](const std::shared_ptr<CustomerOrder>& order) {
        return order->AreOrderItemsReady();
    });
}

std::vector<std::string> OrderHandler::GetUnreadyOrderItems() const {
    std::vector<std::string> ids;
    for (const std::shared_ptr<CustomerOrder>& order : orders) {
        std::vector<std::string> unready = order->GetUnreadyItems();
        // Ids are not merged: an item missing from two orders appears twice.
        ids.insert(ids.end(), unready.begin(), unready.end());
    }
    return ids;
}

std::string OrderHandler::GetFirstNotReadyItem() const {
    for (const std::shared_ptr<CustomerOrder>& order : orders) {
        std::string id = order->GetFirstNotReadyItem();
        // Goes by list order, so the earliest order with something missing decides; an empty
        // result means nothing is missing.
        if (!id.empty()) return id;
    }
    return {};
}

}  // namespace game
