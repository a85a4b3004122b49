/*
 * Matches one order's wanted items against the items on hand and consumes them as they are served.
 * CheckOrder marks each order item, derives the order's state from the number of matches and
 * reports through OnOrderReady to the card and, on a change, to the level manager. ServeItem
 * shortens orderItemList, so later checks count only what is still owed. Init has to run before
 * the first check, or the card hears nothing and the ready flag does not reflect the save.
 */
#include "game/MainGame/Systems/Orders/CustomerOrder.h"

#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/IServableItem.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

CustomerOrder::CustomerOrder(const OrderData& data)
    : OrderId(data.orderId), CustomerType(data.customerId.stringId), rewards(data.GetRewards()) {
    for (const ComponentId& id : data.ordersItems)
        orderItemList.emplace_back(id);
}

void CustomerOrder::Init(std::function<void(bool)> onReady, std::function<void()> onServe) {
    _onOrderReady = std::move(onReady);
    _onOrderServe = std::move(onServe);
    CoreLevelManager* levels = CoreLevelManager::Instance();
    // Starting from the saved list keeps the first check from adding an id that is already there.
    isOrderReady = levels != nullptr && levels->IsOrderReady(OrderId);
}

void CustomerOrder::CheckOrder(const std::vector<engine::Weak<IServableItem>>& items) {
    std::vector<IServableItem*> left;
    for (const engine::Weak<IServableItem>& entry : items)
        if (IServableItem* item = entry.Get()) left.push_back(item);
    bool changed = false;
    int ready = 0;
    for (OrderItem& orderItem : orderItemList) {
        auto found = std::find_if(left.begin(), left.end(),
                                  [&](IServableItem* item) { return item->ItemId() == orderItem.ItemId(); });
        // Taken before the erase below, which invalidates found. Because a claimed item leaves the
        // pool, an order for two of the same item with one on hand gets one match and ends up
        // partially complete.
        bool isReady = found != left.end();
        if (isReady) {
            left.erase(found);
            ++ready;
        }
        if (isReady != orderItem.isReady) {
            changed = true;
            orderItem.OnItemReady(isReady);
        }
    }
    // Zero is tested before the full count, so an order with no items left, where both tests would
    // hold, counts as Incomplete.
    if (ready == 0) {
        orderState = OrderState::Incomplete;
        OnOrderReady(false);
    } else if (ready == static_cast<int>(orderItemList.size())) {
        OnOrderReady(true);
        // The Recently states last for one check: if the next one finds no item changed, the state
        // becomes plain FullyComplete or PartiallyComplete.
        orderState = changed ? OrderState::RecentlyFullyComplete : OrderState::FullyComplete;
    } else {
        OnOrderReady(false);
        orderState = changed ? OrderState::RecentlyPartiallyComplete : OrderState::PartiallyComplete;
    }
}

bool CustomerOrder::ServeItem(IServableItem& item) {
    std::string itemId = item.ItemId();
    auto found = std::find_if(orderItemList.begin(), orderItemList.end(),
                              [&](const OrderItem& orderItem) { return orderItem.ItemId() == itemId; });
    if (found == orderItemList.end()) return false;
    // Removed before OnItemServed, so whatever that call sets off finds the order already reduced.
    // Only one entry goes, even if the order wants the same item twice.
    orderItemList.erase(found);
    item.OnItemServed();  // may destroy the item: nothing of it is read after this
    if (TaskEngine* bus = TaskEngine::Instance())
        bus->InvokeAction(TaskID::ServeItems, BaseTaskTriggerData{});
    return true;
}

void CustomerOrder::OnOrderReady(bool ready) {
    // The card gets every report, repeated ones included. The saved ready list and the strip's
    // scroll position react to changes only.
    if (_onOrderReady) _onOrderReady(ready);
    if (ready == isOrderReady) return;
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) levels->OnOrderReady(OrderId, ready);
    isOrderReady = ready;
    if (ready) {
        if (GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>()) strip->SetScrollToReset();
    }
}

void CustomerOrder::OnOrderServe() {
    orderState = OrderState::Served;
    if (_onOrderServe) _onOrderServe();
}

bool CustomerOrder::IsItemInOrder(const std::string& itemId) const {
    return std::any_of(orderItemList.begin(), orderItemList.end(),
                       [&](const OrderItem& item) { return item.ItemId() == itemId; });
}

// True for an order with no items left, although CheckOrder gives such an order the state
// Incomplete.
bool CustomerOrder::AreOrderItemsReady() const {
    return std::all_of(orderItemList.begin(), orderItemList.end(),
                       [](const OrderItem& item) { return item.isReady; });
}

int CustomerOrder::GetReadyItemCount() const {
    return static_cast<int>(std::count_if(orderItemList.begin(), orderItemList.end(),
                                          [](const OrderItem& item) { return item.isReady; }));
}

std::vector<std::string> CustomerOrder::GetUnreadyItems() const {
    std::vector<std::string> ids;
    for (const OrderItem& item : orderItemList)
        if (!item.isReady) ids.push_back(item.ItemId());
    return ids;
}

std::string CustomerOrder::GetFirstNotReadyItem() const {
    for (const OrderItem& item : orderItemList)
        if (!item.isReady) return item.ItemId();
    // An empty string tells the caller that nothing is missing.
    return {};
}

}  // namespace game
