/*
 * Keeps the record of served and ready orders and moves the player from one order level to the
 * next. OnOrderServed pays for a serve and, when it was the last one, completes the level's data
 * in the same call; the visible part waits behind levelRefreshPending_ until TryUpdateLevel runs.
 * Otherwise TryUpdateLevel completes a finished level itself or asks GameOrderHandler for one more
 * order. The level number lives both in the record and in currentLevelNo_, so whoever replaces the
 * record must call SetCurrentLevelData afterwards.
 */
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/Analytics/LevelAnalytics.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/OrderEventRewards.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void CoreLevelManager::Awake() {
    Manager<CoreLevelManager>::Awake();
    if (!IsRegisteredInstance()) return;
    Initialize();
}

void CoreLevelManager::Initialize() {
    DiscardedOrderCount = 0;
    CloudLevelDataSaveStrategy* strategy = cloudLevelDataSaveStrategy.Get();
    std::optional<LevelPlayerData> saved = strategy == nullptr ? std::nullopt : strategy->GetData();
    // Noted before the save below, after which a newly made record could not be told from a loaded
    // one.
    levelRecordFromSave_ = saved.has_value();
    _levelPlayerData = saved ? *saved : NewRecord(1);
    // Repairs a levelNo below 1 inside the record itself; its lists of served and ready orders
    // stay as loaded.
    _levelPlayerData.levelNo = LevelNoOf(_levelPlayerData);
    SaveLevelPlayerData();
    SetCurrentLevelData();
}

void CoreLevelManager::SaveLevelPlayerData() {
    if (CloudLevelDataSaveStrategy* strategy = cloudLevelDataSaveStrategy.Get())
        strategy->SaveData(_levelPlayerData);
}

void CoreLevelManager::SetCurrentLevelData() {
    int levelNo = LevelNoOf(_levelPlayerData);
    if (_allLevelDataSo != nullptr) {
        int count = static_cast<int>(_allLevelDataSo->levels.size());
        // With 12 levels in the table, a saved 15 becomes 12, both in the record and as the
        // current level. Without a table there is no upper bound to apply and the number is taken
        // as it is.
        if (levelNo > count) {
            engine::Log::Error("CoreLevelManager: saved order level " + std::to_string(levelNo) +
                               " is past the table; the last level is played");
            levelNo = count;
            _levelPlayerData.levelNo = levelNo;
        }
    }
    currentLevelNo_ = levelNo;
}

void CoreLevelManager::SetCurrentLevel(int levelNo) {
    _levelPlayerData = NewRecord(levelNo);
    SaveLevelPlayerData();
    // Without this the orders would keep coming from the old level while the
    // save already names the new one.
    SetCurrentLevelData();
}

void CoreLevelManager::OnOrderServed(const CustomerOrder& order) {
    // Must come first: the milestone count and AreAllOrdersServed both work from the length of
    // this list.
    _levelPlayerData.servedOrderIdList.push_back(order.OrderId);
    LogFTUEOrderEvent();
    GiveReward(order.rewards, false);
    OrderEventRewards::Pay(OrderEventRewards::ForServe());
    SaveLevelPlayerData();
    // The level's rewards and the next level belong to the serve that ends
    // it, in its one save: a kill during the farewell animation would
    // otherwise leave a level with every order served and none to come.
    // The strip and the storage follow when the animation ends.
    if (!AreAllOrdersServed()) return;
    // From here on the record is the next level's, with nothing served, so AreAllOrdersServed can
    // no longer tell that a level has just ended. The pending flag carries that fact to
    // TryUpdateLevel.
    CompleteLevelData();
    levelRefreshPending_ = true;
}

void CoreLevelManager::OnOrderReady(const std::string& orderId, bool ready) {
    std::vector<std::string>& list = _levelPlayerData.readyOrderIdList;
    if (ready) {
        // Duplicates are not checked here; CustomerOrder::OnOrderReady keeps them out by calling
        // only when the readiness changes.
        list.push_back(orderId);
        return;
    }
    auto found = std::find(list.begin(), list.end(), orderId);
    if (found != list.end()) list.erase(found);
}

void CoreLevelManager::TryUpdateLevel() {
    // Tested before AreAllOrdersServed because the level data has already moved on. The refresh
    // brings in the new level's orders itself, so no single order is requested in this call.
    if (levelRefreshPending_) {
        levelRefreshPending_ = false;
        RefreshForNewLevel();
        return;
    }
    if (AreAllOrdersServed()) {
        OnLevelComplete();
        return;
    }
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->TryGenerateOrder();
}

bool CoreLevelManager::AreAllOrdersServed() const {
    const LevelDataSO* level = GetCurrentLevelData();
    if (level == nullptr) return false;
    // Five orders with two discarded are complete at three serves. The sizes are cast to int so
    // that the subtraction stays signed: more discards than orders gives a negative bound, not a
    // huge unsigned one.
    return static_cast<int>(_levelPlayerData.servedOrderIdList.size()) >=
           static_cast<int>(level->orders.size()) - DiscardedOrderCount;
}

void CoreLevelManager::OnLevelComplete() {
    const LevelDataSO* level = GetCurrentLevelData();
    if (level == nullptr) return;
    engine::Log::Info("CoreLevelManager: order level " + std::to_string(_levelPlayerData.levelNo) +
                      " completed");
    // The reports go out before CompleteLevelData, which replaces the record with its levelNo and
    // adds the level rewards to the wallet being measured.
    LevelAnalytics::LevelCompleted(_levelPlayerData.levelNo);
    LevelAnalytics::GameplayLevelCompleteByCurrency(
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(CurrencyConstants::COIN, DataManager::Coin()),
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(CurrencyConstants::GEM, DataManager::Gem()),
        _levelPlayerData.levelNo);
    CompleteLevelData();
    RefreshForNewLevel();
}

void CoreLevelManager::CompleteLevelData() {
    const LevelDataSO* level = GetCurrentLevelData();
    if (level == nullptr) return;
    // Discards belong to the level being left; carried over, they would let the next level end too
    // early.
    DiscardedOrderCount = 0;
    GiveReward(level->levelRewards, true);
    IncrementCurrentLevel();
    // IncrementCurrentLevel replaces only the record. This line brings currentLevelNo_ in step
    // before the save.
    SetCurrentLevelData();
    SaveLevelPlayerData();
}

void CoreLevelManager::RefreshForNewLevel() {
    // The new orders have to stand before OnServableItemUpdate, which matches the standing orders
    // against the items on hand.
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->Initialize();
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->RefreshStorage();
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->OnServableItemUpdate();
}

void CoreLevelManager::IncrementCurrentLevel() {
    const LevelDataSO* level = GetCurrentLevelData();
    int count = _allLevelDataSo == nullptr ? 0 : static_cast<int>(_allLevelDataSo->levels.size());
    int current = level == nullptr ? currentLevelNo_ : level->levelNo;
    // In a table of 10 levels, 9 leads to 10 and 10 stays at 10. The repeated level still gets a
    // new record, so its orders can be served again.
    int next = _levelPlayerData.levelNo < count ? current + 1 : current;
    _levelPlayerData = NewRecord(next);
    // Listeners hear the new number while the current asset is still the old one.
    OnLevelChange.Invoke(next);
}

void CoreLevelManager::GiveReward(const std::vector<RewardData>& rewards, bool canUiUpdate) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    for (const RewardData& reward : rewards)
        wallet->AddRewardValue(reward, canUiUpdate);
}

const LevelDataSO* CoreLevelManager::GetCurrentLevelData() const {
    if (_allLevelDataSo == nullptr || _allLevelDataSo->levels.empty()) return nullptr;
    // The empty table is ruled out above, so the upper bound is at least 1, as std::clamp
    // requires. The returned pointer points into the table and is valid only while the table is
    // held.
    int index = std::clamp(currentLevelNo_, 1, static_cast<int>(_allLevelDataSo->levels.size())) - 1;
    return &_allLevelDataSo->levels[index];
}

std::vector<ComponentId> CoreLevelManager::Customers() {
    CoreLevelManager* levels = Instance();
    if (levels == nullptr || levels->_allLevelDataSo == nullptr) return {};
    return levels->_allLevelDataSo->customers;
}

void CoreLevelManager::LogFTUEOrderEvent() const {
    // Counts every order of the earlier levels plus the serves in this one. With levels of 4 and 6
    // orders behind the player and 2 serves in level 3, the total is 12, which is not reported;
    // the eighth serve there makes 20, which is.
    int total = static_cast<int>(_levelPlayerData.servedOrderIdList.size());
    if (_allLevelDataSo != nullptr) {
        for (int i = 0; i < currentLevelNo_ - 1 && i < static_cast<int>(_allLevelDataSo->levels.size()); ++i)
            total += static_cast<int>(_allLevelDataSo->levels[i].orders.size());
    }
    if (total <= 10 || (total <= 100 && total % 10 == 0)) FTUEAnalyticsHandler::OrderServed(total);
}

int CoreLevelManager::LevelNoOf(const LevelPlayerData& record) {
    if (record.levelNo >= 1) return record.levelNo;
    engine::Log::Error("CoreLevelManager: saved order level has no valid levelNo; using 1");
    return 1;
}

LevelPlayerData CoreLevelManager::NewRecord(int levelNo) {
    LevelPlayerData record;
    record.levelNo = levelNo;
    return record;
}

}  // namespace game
