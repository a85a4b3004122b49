#pragma once
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Orders/LevelPlayerData.h"

namespace game {

/// The order level: which level of orders the player is on, kept in the
/// board side's save through its level save strategy. For now it holds only
/// the level number and its record; the order table, serving and level
/// completion come with the order feature. A singleton of the board object,
/// alive from a board entry to the next exit; it loads (or makes) its record
/// when it wakes.
class CoreLevelManager final : public Manager<CoreLevelManager> {
public:
    /// The new order-level number when an order level is completed. Outlives
    /// the board: board-side listeners drop their subscription when destroyed.
    static inline engine::StaticEvent<int> OnLevelChange;

    ComponentId id;                                                       // set by the scene builder
    engine::Weak<CloudLevelDataSaveStrategy> cloudLevelDataSaveStrategy;  // where the record is kept

    /// Loads the saved record, or makes one for order level 1 when there is
    /// none; saves it and takes its level as the current one.
    void Initialize();
    void SaveLevelPlayerData();
    /// Takes the record's level as the current level.
    void SetCurrentLevelData();
    /// Starts order level levelNo afresh (nothing served, nothing ready),
    /// saves, and makes it the current level at once, so the number the
    /// wallet and the orders read agrees with the saved record.
    void SetCurrentLevel(int levelNo);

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
    LevelPlayerData _levelPlayerData = NewRecord(1);
    int currentLevelNo_ = 1;  // stands in for the current level asset's levelNo
    bool levelRecordFromSave_ = false;
};

}  // namespace game
