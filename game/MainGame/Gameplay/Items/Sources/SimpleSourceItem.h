#pragma once
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/BackgroundReturn.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDeleteable.h"
#include "game/MainGame/Gameplay/Items/IDragEnd.h"
#include "game/MainGame/Gameplay/Items/IDragStart.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/ISellableItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourcePlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"

namespace game {

/// The stacked source: the second tap spends 1 "Energy" and places an item
/// drawn from a shuffled bag on the nearest empty cell, using one unit of
/// the current stack. Units come back one every 5 seconds (a ticker while
/// the board runs, a catch-up for the time away); using the last one moves
/// the source to its next stack and starts that stack's rest, which counts
/// from a saved start moment, so it goes on while the game is closed. Made
/// by the ItemsFactory from its template; lives until it is sold, deleted,
/// merged or the board closes.
class SimpleSourceItem final : public BaseItem,
                               public IStorageItem,
                               public IDraggable,
                               public IMergeableItem,
                               public IPointerSecondClick,
                               public ISellableItem,
                               public IDragStart,
                               public IDragEnd,
                               public IDeleteable {
public:
    static constexpr const char* RECHARGE_TEXT = "Wait While Source is Recharging...";

    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _timer;       // the rest's clock; set by the template
    engine::Weak<engine::GameObject> readyEffect;  // shown while the source may spawn; set by the template
    engine::Weak<engine::GameObject> _maxTick;     // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Source; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetSprite() override;
    void SetInfoView() override;
    void ItemMoveAnimationEnd() override { SetPosition(); }

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override;
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;
    void OnStartDrag() override;
    void OnEndDrag() override;

    bool IsSourceRecharging() const { return !_sourcePlayerData.canSpawn; }
    bool GetCanSpawn() const { return _sourcePlayerData.canSpawn; }
    void OnSkipButtonClick();  // pays the fixed price, then the rest ends
    void OnTutorialSkip();     // the recharge tutorial's free button: the rest ends as a paid skip would
    void OnAdButtonClick();
    bool ApplyWatchedAd() override;  // the sources' ad cap, then AdCompleted
    void AdCompleted();              // the watched ad's cut of the rest (and of the next unit's wait)

    int Units() const { return _sourcePlayerData.remainingSpawnItemCount; }
    float RemainingSeconds() const { return rest_.Left(); }
    float CooldownSeconds() const { return _totalSeconds_UI; }
    bool IsCooldownRunning() const { return rest_.Running(); }
    bool IsRefillRunning() const { return _backendRoutine.Running(); }
    bool IsClockShown() const { return clockShown_; }
    const SimpleSourcePlayerData& PlayerData() const { return _sourcePlayerData; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Bind(std::shared_ptr<const game::BaseItemDataSO> definition);
    void SetInitialPlayerData();
    const SourceStackData& CurrentStack() const;
    int StackUnits() const { return CurrentStack().spawnCount; }
    void SpawnItem();
    void UpdateStackData();
    void ResetStackDataIfNeeded();
    void ShowCooldownUI();
    void StartCooldownTimer(float seconds);
    void EndCooldown();
    void CheckForHideTimer();
    void StartRefill();
    engine::Routine BackendRoutine();
    void UpdateRemainingSpawnItemCount();
    void RefreshTimer();
    void SkipPaid(bool paid);
    void OnItemRecharge();
    void ShowClock(bool value);
    void ShowClockObjects(bool clock, bool ready);

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const SimpleSourceItemDataSO* _sourceItemsDataSO = nullptr;
    SimpleSourcePlayerData _sourcePlayerData;
    engine::DateTime dataResetEndTime_;     // local time the return to stack 1 is due; not saved
    engine::RoutineHandle _backendRoutine;  // the refill ticker
    RestClock rest_;                        // the running rest; 0 left when none runs
    float _totalSeconds_UI = 0.0f;          // length of the running rest
    int _countDownTime = 0;                 // seconds the ticker has counted towards the next unit
    int _itemRefillTime = SimpleSourceItemDataSO::kItemRefillTime;
    bool clockShown_ = false;
    bool _isItemDisable = false;
    BackgroundReturn background_;
};

}  // namespace game
