#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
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
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourcePlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The breakable source: the second tap spends 1 "Energy" and drops one item
/// of the current stack into the nearest empty cell. A spent stack is
/// followed by a wait (skippable with the wallet) before the next one opens;
/// the last drop of the last stack breaks the source, which may leave a
/// reward in its cell. The wait counts from a saved moment, so time away
/// counts. Made by the ItemsFactory from its template; lives until it
/// breaks, is sold, deleted or merged, or the board closes.
class BreakableSourceItem final : public BaseItem,
                                  public IMergeableItem,
                                  public IStorageItem,
                                  public ISellableItem,
                                  public IDraggable,
                                  public IPointerSecondClick,
                                  public IDragStart,
                                  public IDragEnd,
                                  public IDeleteable {
public:
    static constexpr const char* RECHARGE_TEXT = "Wait While Source is Recharging...";

    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _timer;       // the wait's clock; set by the template
    engine::Weak<engine::GameObject> readyEffect;  // shown while the source may spawn; set by the template
    engine::Weak<engine::GameObject> _maxTick;     // the chain's-end marker; set by the template
    bool isItemDisable = false;                    // deactivated at least once

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Breakable; }
    /// After its new-source popup: the discovery tutorial for the one source that has it.
    void TryShowTutorial();
    static constexpr const char* kDiscoveryTutorialSource = "L4_Makeup_Pouch";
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
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;
    void OnStartDrag() override;
    void OnEndDrag() override;

    /// The price of skipping the rest of the wait, in its currency.
    RewardData GetSkipCost() const;
    void OnSkipButtonClick();

    bool CanSpawn() const { return _canSpawn; }
    float RemainingSeconds() const { return rest_.Left(); }
    int SpawnInterval() const { return _itemSpawnInterval; }
    bool IsTimerRunning() const { return rest_.Running(); }
    const BreakableSourcePlayerData& PlayerData() const { return _breakableSourcePlayerData; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(std::shared_ptr<const game::BaseItemDataSO> definition);
    void SetInitialPlayerData();
    int GetIntervalForGenerateNextItem() const;
    void SetCanSpawn(bool value);
    void RefreshTimer();
    void ShowTimer();
    void StartTimer();
    void TimerStep();
    void TimerEnd();
    void HideTimer();
    void SpawnItem();
    void RechargeItem(bool success);
    void ShowClock(bool value);

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const BreakableSourceItemDataSO* breakableSourceItemDataSO = nullptr;
    BreakableSourcePlayerData _breakableSourcePlayerData;
    RestClock rest_;             // the wait between stacks; 0 left when not waiting
    int _itemSpawnInterval = 0;  // seconds of the current wait, the clock's divisor
    bool _canSpawn = false;
};

}  // namespace game
