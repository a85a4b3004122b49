#pragma once
#include <memory>
#include <string>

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
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/Special/UnlockCountdown.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/Timer.h"

namespace game {

/// A chest on the board that hands out one drop set, an item per tap on the
/// selected chest, into the nearest empty cell; emptied, it breaks and is
/// gone 0.6 s later. Its definition may charge 1 "Energy" a tap and may lock
/// it behind an unlock timer that the info bar starts and can skip for a
/// price; the timer is anchored in the saved start moment, so it runs on
/// while the game is closed or the chest sits in storage. Made by the
/// ItemsFactory from the special-item template; lives until emptied or the
/// board closes.
class SpecialItem final : public BaseItem,
                          public IStorageItem,
                          public IDraggable,
                          public IPointerSecondClick,
                          public IMergeableItem,
                          public IDragStart,
                          public IDragEnd {
public:
    static constexpr float kDestroyDelay = 0.6f;  // seconds from the last drop to the chest's removal

    static ItemTemplate MakeTemplate();

    engine::Weak<Timer> _timer;                 // the unlock clock; set by the template
    engine::Weak<engine::GameObject> _maxTick;  // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Special; }
    std::string Description() const override;
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetSprite() override;
    void SetInfoView() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    void OnStartDrag() override;
    void OnEndDrag() override;

    /// The info bar's unlock button: starts the unlock timer (ignored while it runs or once started).
    void StartTimerCoroutine();
    /// The info bar's skip button: pays the current price, then unlocks at once.
    void UnlockSpecialItem();
    /// Unlocks now: after a paid skip, and the tutorial's free unlock.
    void OnPurchaseItem();
    /// A locked timer chest with no countdown yet: the chest tutorial, its free button unlocking it.
    void TryStartTutorial();

    bool IsTimerItem() const { return data_ != nullptr && data_->isTimerItem; }
    bool IsTimerOver() const { return !IsTimerItem() || _canSpawn; }
    bool IsUnlocking() const { return unlock_.Running(); }
    int RemainingSpawnItemCount() const { return _specialItemPlayerData.GetRemainingItemSpawnCount(); }
    int RemainingTimeToUnlock() const { return unlock_.Left(); }
    void SetCanSpawn(bool value);
    RewardData GetCurrentSkipCost() const;
    const SpecialItemPlayerData& PlayerData() const { return _specialItemPlayerData; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Bind(std::shared_ptr<const game::BaseItemDataSO> definition);
    void FreshRecord();
    void LoadTimer();
    void StartCountdown(int seconds);
    void FinishCountdown();
    void HideTimer();
    void SpawnItem();
    engine::Routine DestroyLater();

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const SpecialItemDataSO* data_ = nullptr;  // definition_ as its own kind
    SpecialItemPlayerData _specialItemPlayerData;
    UnlockCountdown unlock_;
    bool _canSpawn = false;
    bool isItemDisable = false;
    BackgroundReturn background_;
    bool emptied_ = false;  // the last drop is out; the chest is on its way
};

}  // namespace game
