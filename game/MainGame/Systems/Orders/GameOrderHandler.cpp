/*
 * Supplies the strip with orders and keeps them matched to the items on hand. Initialize brings in
 * conditional orders and then those of the level, while TryGenerateOrder adds a single one on
 * request; new orders go to the OrderHandler first and then to the strip. OnServableItemUpdate
 * repeats the match, arranges the strip and saves. Both ways of adding orders can end in the
 * blocker, which appears once when the next level may not produce orders yet.
 */
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"

#include <algorithm>

#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/ProgressController.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

OrderHandler& GameOrderHandler::Handler() {
    // The level manager wakes with the board too; take its customers on first use.
    if (!customersTaken_ && CoreLevelManager::Instance() != nullptr) {
        _orderHandler.customers = CoreLevelManager::Customers();
        // Set even if the list came back empty, so the level table has to be in place before the
        // first use.
        customersTaken_ = true;
    }
    return _orderHandler;
}

void GameOrderHandler::Initialize() {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    if (levels == nullptr || levels->GetCurrentLevelData() == nullptr) return;
    std::vector<std::shared_ptr<CustomerOrder>> added = TryGenerateConditionalOrders();
    std::vector<std::shared_ptr<CustomerOrder>> level = Handler().AddOrderRange(GetOrders());
    added.insert(added.end(), level.begin(), level.end());
    if (GameOrdersView* strip = GetGameOrdersView()) strip->SetOrderView(added);
    const LevelDataSO* current = levels->GetCurrentLevelData();
    // With maxVisibleOrders at 3 and two orders standing there is room left; if the next level is
    // also held back, the blocker is shown.
    if (static_cast<int>(_orderHandler.orders.size()) < current->maxVisibleOrders &&
        !CanGenerateOrderForLevel(levels->CurrentLevelNo() + 1))
        GenerateBlockerOrder();
}

// Uses the level manager and its current level unchecked; Initialize makes sure of both before
// calling.
std::vector<OrderData> GameOrderHandler::GetOrders() const {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    const LevelDataSO* level = levels->GetCurrentLevelData();
    int count = static_cast<int>(level->orders.size());
    // A limit of 3 for 8 orders gives 3, and a limit of 5 for 4 orders gives 4. With
    // canShowFixOrders off, the limit is ignored and all the level's orders are candidates.
    int n = canShowFixOrders && level->maxVisibleOrders < count ? level->maxVisibleOrders : count;
    std::vector<OrderData> chosen;
    if (n == 0 || !CanGenerateOrderForLevel(level->levelNo)) return chosen;
    for (const OrderData& order : level->orders) {
        if (static_cast<int>(chosen.size()) >= n) break;
        if (levels->IsOrderServed(order.orderId)) continue;
        // An order left standing from before a level completion keeps its
        // place and card; taking it again would make it stand twice.
        if (_orderHandler.IsOrderExist(order.orderId)) continue;
        chosen.push_back(order);
    }
    return chosen;
}

std::vector<std::shared_ptr<CustomerOrder>> GameOrderHandler::TryGenerateConditionalOrders() {
    std::vector<std::shared_ptr<CustomerOrder>> added;
    const OrderGenerationData* generation = orderGenerationData.get();
    if (generation == nullptr || DataManager::ExperienceLevel() < generation->unlockLevel) return added;
    for (const std::string& itemId : alreadyAvailableItems) {
        if (IsOrderItemAvailable(itemId)) continue;
        OrderData data;
        if (!generation->TryGetOrderData(itemId, "", data)) continue;
        // The first test looked at the listed id alone. An order may ask for several items, so
        // each item of the one just built is tested too before it is added.
        bool wanted = std::any_of(data.ordersItems.begin(), data.ordersItems.end(),
                                  [&](const ComponentId& id) { return IsOrderItemAvailable(id.stringId); });
        if (wanted) continue;
        added.push_back(Handler().AddOrder(data));
    }
    return added;
}

void GameOrderHandler::OnServableItemUpdate() {
    // A copy is passed on, so a callback reached during the match can add or remove items without
    // changing the list being walked.
    std::vector<engine::Weak<IServableItem>> snapshot = servableItems;
    Handler().OnItemsReady(snapshot);
    if (GameOrdersView* strip = GetGameOrdersView()) strip->ArrangeOrderListData();
    StartCoroutine(ArrangeWhenIdle());
    // The match may have changed the ready list, and CoreLevelManager::OnOrderReady does not save,
    // so it is saved here.
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) levels->SaveLevelPlayerData();
}

engine::Routine GameOrderHandler::ArrangeWhenIdle() {
    // Cards are not moved on screen while a serve animation runs.
    while (RunningAnimationCount > 0)
        co_await engine::WaitSeconds(0.1f);
    // The view is looked up only after the wait, as it may have gone in the meantime.
    if (GameOrdersView* strip = GetGameOrdersView()) strip->SetSiblingIndexOfOrderViews();
}

void GameOrderHandler::OnOrderServe(const std::shared_ptr<CustomerOrder>& order) {
    if (order == nullptr) return;
    std::vector<engine::Weak<IServableItem>> snapshot = servableItems;
    Handler().OnOrderServe(order, snapshot);
    // Reads the order's id and rewards after the handler has finished with it, so the caller's
    // pointer must keep the order alive until then.
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) levels->OnOrderServed(*order);
}

void GameOrderHandler::TryGenerateOrder() {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    const LevelDataSO* level = levels == nullptr ? nullptr : levels->GetCurrentLevelData();
    if (level == nullptr) return;
    for (const OrderData& data : level->orders) {
        // Takes the first order in table sequence that is neither served nor standing, and returns
        // after adding it, so one call adds at most one order.
        if (levels->IsOrderServed(data.orderId) || _orderHandler.IsOrderExist(data.orderId)) continue;
        std::shared_ptr<CustomerOrder> order = Handler().AddOrder(data);
        if (GameOrdersView* strip = GetGameOrdersView()) strip->SetOrderView(order);
        // Items already on hand may satisfy the new order, so the match is run again at once.
        OnServableItemUpdate();
        return;
    }
    // Reached only when the current level has no order left to offer.
    if (!CanGenerateOrderForLevel(levels->CurrentLevelNo() + 1)) GenerateBlockerOrder();
}

void GameOrderHandler::GenerateBlockerOrder() {
    if (isBlockerOrderGenerated) return;
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->ActivateTutorial(TutorialType::MetaVisit);
    isBlockerOrderGenerated = true;
    if (GameOrdersView* strip = GetGameOrdersView()) strip->AddBlockerView();
}

bool GameOrderHandler::CanGenerateOrderForLevel(int level) {
    ProgressController* progress = ProgressController::Instance();
    // Without a progress controller no level is held back.
    return progress == nullptr || progress->CanGenerateOrderForLevel(level);
}

void GameOrderHandler::AddServableItem(IServableItem* item) {
    if (item == nullptr) return;
    // An item listed twice could be claimed by two order items in CustomerOrder::CheckOrder, so a
    // known one is not added again.
    for (const engine::Weak<IServableItem>& entry : servableItems) {
        if (entry.Is(item)) return;
    }
    servableItems.emplace_back(item);
}

void GameOrderHandler::RemoveServableItem(const IServableItem* item) {
    // Entries whose item no longer exists are swept out along with the one asked for.
    std::erase_if(servableItems, [&](const engine::Weak<IServableItem>& entry) {
        return entry.Is(item) || entry.Get() == nullptr;
    });
}

void GameOrderHandler::AddToAutoGenerativeList(const std::string& itemId) {
    if (std::find(alreadyAvailableItems.begin(), alreadyAvailableItems.end(), itemId) ==
        alreadyAvailableItems.end())
        alreadyAvailableItems.push_back(itemId);
}

GameOrdersView* GameOrderHandler::GetGameOrdersView() const {
    return CoreUIManager::GetView<GameOrdersView>();
}

// The raw pointers are for immediate use: they do not keep the items alive, and serving an item
// may destroy it.
std::vector<IServableItem*> GameOrderHandler::ServableItems() const {
    std::vector<IServableItem*> live;
    for (const engine::Weak<IServableItem>& entry : servableItems) {
        if (IServableItem* item = entry.Get()) live.push_back(item);
    }
    return live;
}

}  // namespace game
