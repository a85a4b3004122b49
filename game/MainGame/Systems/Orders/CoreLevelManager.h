#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Orders/AllLevelDataSO.h"
#include "game/MainGame/Systems/Orders/LevelPlayerData.h"

namespace game {

class CustomerOrder;

/// The order levels: which level of orders the player is on, which of its
/// orders were served or stand ready, the level rewards and the step to the
/// next level (the last one repeats). Its record is kept in the board side's
/// save through the level save strategy and saved after every re-check,
/// serve and level change. A singleton of the board object, alive from a
/// board entry to the next exit; it loads (or makes) its record when it wakes.
class CoreLevelManager final : public Manager<CoreLevelManager> {
public:
    /// The new order-level number when a level is completed, raised before
    /// the current level data switches. Outlives the board: board-side
    /// listeners drop their subscription when destroyed.
    static inline engine::StaticEvent<int> OnLevelChange;

    ComponentId id;                                                       // set by the scene builder
    engine::Weak<CloudLevelDataSaveStrategy> cloudLevelDataSaveStrategy;  // where the record is kept
    std::shared_ptr<const AllLevelDataSO> _allLevelDataSo;                // set by the board's builder
    int DiscardedOrderCount = 0;  // taken off the level's order count by the completion rule

    /// Loads the saved record, or makes one for order level 1 when there is
    /// none; saves it and takes its level as the current one.
    void Initialize();
    void SaveLevelPlayerData();
    /// Takes the record's level as the current level; a number outside the
    /// table is logged and replaced by the nearest level.
    void SetCurrentLevelData();
    /// Starts order level levelNo afresh (nothing served, nothing ready),
    /// saves, and makes it the current level at once, so the number the
    /// wallet and the orders read agrees with the saved record.
    void SetCurrentLevel(int levelNo);

    /// Records the serve, pays the order's rewards (no counter update: the
    /// card's reward flight does it) and saves.
    void OnOrderServed(const CustomerOrder& order);
    /// Adds the id to, or removes its first occurrence from, the ready list; no save.
    void OnOrderReady(const std::string& orderId, bool ready);
    /// Completes the level when every order is served, else asks for the next order.
    void TryUpdateLevel();
    bool AreAllOrdersServed() const;
    void OnLevelComplete();
    void IncrementCurrentLevel();
    bool IsOrderServed(const std::string& orderId) const { return _levelPlayerData.IsOrderSevered(orderId); }
    bool IsOrderReady(const std::string& orderId) const { return _levelPlayerData.IsOrderReady(orderId); }
    void RemoveOrder() { ++DiscardedOrderCount; }
    static void GiveReward(const std::vector<RewardData>& rewards, bool canUiUpdate);

    /// The current level's asset; none without a table.
    const LevelDataSO* GetCurrentLevelData() const;
    /// The customer types of the table; empty without one.
    static std::vector<ComponentId> Customers();
    /// The current level's number (what the wallet calls GameplayLevel).
    int CurrentLevelNo() const { return currentLevelNo_; }
    const LevelPlayerData& GetLevelPlayerData() const { return _levelPlayerData; }
    /// True when the last Initialize found a record in the save; false when it
    /// had to make the first one, as for a player who never entered the board.
    bool IsLevelRecordFromSave() const { return levelRecordFromSave_; }

    /// The levelNo of a record; a damaged or missing number reads as 1 (logged).
    static int LevelNoOf(const LevelPlayerData& record);
    static LevelPlayerData NewRecord(int levelNo);

protected:
    void Awake() override;

private:
    /// Served-order milestones for the first-time funnel: 1-10, then every 10 up to 100.
    void LogFTUEOrderEvent() const;
    void CompleteLevelData();   // the level's rewards, the next level, saved
    void RefreshForNewLevel();  // the strip and the storage take the new level

    LevelPlayerData _levelPlayerData = NewRecord(1);
    int currentLevelNo_ = 1;  // the current level asset's levelNo
    bool levelRecordFromSave_ = false;
    bool levelRefreshPending_ = false;  // a serve ended the level; the strip follows after its animation
};

}  // namespace game
