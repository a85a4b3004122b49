#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/BackgroundReturn.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDragEnd.h"
#include "game/MainGame/Gameplay/Items/IDragStart.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/ISourceItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"
#include "game/MainGame/Gameplay/Items/Sources/AutomaticSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourcePlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class Cell;

/// The automatic source: it drops the items of its stack by itself, one at
/// a time into a free cell of the ring around it, pausing briefly after each
/// drop and waiting while the ring is full or it is being dragged; a second
/// tap drops one at once into the nearest free cell of the board. An emptied
/// stack is followed by a rest counted from a saved start moment; a breakable
/// one breaks after its last stack and leaves its rewards. Made by the
/// ItemsFactory from its template; lives until it breaks or is merged, or
/// the board closes.
class AutomaticStaticSourceItem final : public BaseItem,
                                        public IDraggable,
                                        public IPointerSecondClick,
                                        public IMergeableItem,
                                        public ISourceItem,
                                        public IStorageItem,
                                        public IDragStart,
                                        public IDragEnd {
public:
    static constexpr float kStartBlockSeconds = 1.5f;  // taps ignored after every (re)start of spawning
    static constexpr float kSearchSeconds = 0.1f;      // between looks for a free neighbour

    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _timer;              // the rest's clock; set by the template
    engine::Weak<engine::GameObject> _miniCoolDownTimer;  // the pause's small clock; set by the template
    engine::Weak<engine::GameObject> _maxTick;            // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::AutomaticStaticSimpleSource; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetSprite() override;
    void SetInfoView() override;
    void AssignCell(Cell* cell) override;  // the ring of neighbours follows the cell

    std::string ItemId() const override { return BaseItem::ItemId(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnPointerSecondClick() override;
    void StopCoolDown() override { OnRechargeItem(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override;
    void OnStartDrag() override { _isDragging = true; }
    void OnEndDrag() override { _isDragging = false; }

    bool IsLastStack() const;
    /// The price of skipping the rest of the running rest, in its currency.
    RewardData GetSkipCost() const;
    void OnSkipButtonClick();
    void OnAdButtonClick();
    bool ApplyWatchedAd() override;  // the sources' ad cap, then AdCompleted
    void AdCompleted();              // the watched ad's cut of the rest

    bool CanSpawn() const { return _staticSourcePlayerData.canSpawn; }
    int RemainingSpawnItemCount() const {
        return static_cast<int>(_staticSourcePlayerData.remainingItemSpawn.size());
    }
    bool IsSpawnBlocked() const { return _blockSpawn; }
    bool IsInMiniCool() const { return _isInMiniCool; }
    float RemainingSeconds() const { return rest_.Left(); }
    bool IsTimerRunning() const { return rest_.Running(); }
    const StaticSourcePlayerData& PlayerData() const { return _staticSourcePlayerData; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetDataSO(std::shared_ptr<const game::BaseItemDataSO> definition);
    void SetInitialPlayerData();
    void StartAutoSpawn();
    engine::Routine AutoSpawnRoutine();
    Cell* GetEmptyCell() const;
    /// One item of the stack into the nearest free cell: the record and the board
    /// saved, then the end-of-stack step. False when that step broke the source.
    bool DropOne();
    void SpawnItem();    // the tap's drop
    void OnItemSpawn();  // after each drop: a rest after a stack, the break after the last
    void RefreshTimer();
    void StartTimer();
    void TimerStep();
    void StopTimer();
    void OnRechargeItem();
    void ShowMiniClock(bool value);

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const AutomaticSourceItemDataSO* _automaticSourceItemDataSO = nullptr;
    StaticSourcePlayerData _staticSourcePlayerData;
    std::vector<engine::Weak<Cell>> _neighborCells;  // the ring around its cell, in ring order
    engine::RoutineHandle _autoSpawnRoutine;
    RestClock rest_;              // the running rest; 0 left when none runs
    float _spawnInterval = 0.0f;  // the rest's length
    float miniFill_ = 0.0f;       // share of the pause that has passed
    bool _isDragging = false;
    bool _isInMiniCool = false;
    bool _isForceQuitFindCell = false;
    bool _blockSpawn = false;
    BackgroundReturn background_;
};

}  // namespace game
