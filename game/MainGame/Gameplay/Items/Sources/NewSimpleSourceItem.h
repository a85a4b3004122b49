#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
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
#include "game/MainGame/Gameplay/Items/ISellableItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourcePlayerData.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceSpawnAI.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceTimer.h"
#include "game/MainGame/UI/Widgets/SpriteRendererFillBar.h"

namespace game {

/// The energy source: the second tap spends 1 "Energy" and places the item
/// its spawn choice picks on the nearest empty cell; after the spawns of a
/// cooldown step it rests, and the rest can be waited out, skipped for a
/// price or shortened by a rewarded ad. Made by the ItemsFactory from the
/// energy-source template; lives until it is sold or the board closes. Its
/// remaining cooldown is not saved: every refresh (load, focus, out of
/// storage) starts the running step again in full.
class NewSimpleSourceItem final : public BaseItem,
                                  public IStorageItem,
                                  public IDraggable,
                                  public IMergeableItem,
                                  public IPointerSecondClick,
                                  public ISellableItem,
                                  public IDragStart,
                                  public IDragEnd {
public:
    static constexpr const char* RECHARGE_TEXT = "Wait While Source is Recharging...";

    engine::Weak<engine::GameObject> _timer;       // the cooldown clock; set by the template
    engine::Weak<engine::GameObject> readyEffect;  // shown while the source may spawn; set by the template
    engine::Weak<engine::GameObject> _maxTick;     // the chain's-end marker; set by the template
    engine::Weak<SpriteRendererFillBar> _greyFillBar;  // grows as the rest passes; may be empty
    engine::Weak<engine::Animator> _animator;          // may be empty
    std::string _sourceAvailableIdleAnim = "SourceAvailableIdle";
    std::string _sourceUnavailableIdleAnim = "SourceUnavailableIdle";
    bool isItemDisable = false;

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::NewSimpleSource; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetSprite() override;
    void SetInfoView() override;
    void ItemMoveAnimationEnd() override { SetPosition(); }

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnStartDrag() override;
    void OnEndDrag() override;

    /// The tutorial's spawn: pays 1 "Energy" and spawns whatever canSpawn
    /// says, with no action-bus event.
    void OnTutorialClick();
    /// The recharge tutorial's free button: the rest ends as a paid skip would.
    void OnTutorialSkip();
    /// The hint hand taps this source twice, once per player, on a board
    /// entry above experience level 1; remembered under kNewSourceNudgeKey.
    void TryShowNewSourceNudge();
    static constexpr const char* kNewSourceNudgeKey = "NewSourceNudgeShown";
    void SetSpawnBlock(bool value) { _isSpawningBlocked = value; }
    bool GetCanSpawn() const { return _sourcePlayerData.canSpawn; }
    const ItemProbabilityData& GetProbabilityData() const;
    const std::vector<ItemTimerData>& GetItemTimerDataListByLevel(int level) const;
    int TimerDataVersion() const { return _newSimpleSourceItemDataSO->timerDataVersion; }
    int ItemDataVersion() const { return _newSimpleSourceItemDataSO->itemDataVersion; }

    /// The price of skipping the rest of the running cooldown, in its currency.
    RewardData GetSkipCost() const;
    void OnSkipButtonClick();
    void OnAdButtonClick();
    /// The watched ad's cut of the running cooldown.
    bool ApplyWatchedAd() override;  // the sources' ad cap, then AdCompleted
    void AdCompleted();

    float RemainingSeconds() const { return rest_.Left(); }
    int SpawnInterval() const { return _itemSpawnInterval; }
    bool IsTimerRunning() const { return rest_.Running(); }
    const std::string& CurrentIdleAnim() const { return idleAnim_; }
    const SimpleSourcePlayerData& PlayerData() const { return _sourcePlayerData; }
    const SimpleSourceSpawnAI& SpawnAI() const { return *_simpleSourceSpawnAI; }
    const SimpleSourceTimer& SourceTimer() const { return *_simpleSourceTimer; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Bind(std::shared_ptr<const game::BaseItemDataSO> definition);
    void MakeTimer();
    void InitTimer();  // the current order level's schedule
    void SpawnItem();
    std::string GetRandom();
    void OnStartTime(int seconds);
    void ShowTimer();
    void SetCanSpawn(bool value);
    void PlayIdleAnim();
    void RefreshTimer();
    void StopTimer();
    void FinishCooldown();
    void RechargeItem(bool success);
    void StartTimerRoutine();
    void TimerStep();
    void ShowClock(bool value);

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const NewSimpleSourceItemDataSO* _newSimpleSourceItemDataSO = nullptr;
    SimpleSourcePlayerData _sourcePlayerData;
    std::unique_ptr<SimpleSourceSpawnAI> _simpleSourceSpawnAI;
    std::unique_ptr<SimpleSourceTimer> _simpleSourceTimer;
    engine::Subscription startTimerToken_, levelChangeToken_;
    RestClock rest_;             // the running cooldown; 0 left when none runs
    int _itemSpawnInterval = 0;  // seconds of the running cooldown
    float clockFill_ = 0.0f;     // share of it still to go
    std::string idleAnim_;
    BackgroundReturn background_;
    bool _isSpawningBlocked = false;
};

}  // namespace game
