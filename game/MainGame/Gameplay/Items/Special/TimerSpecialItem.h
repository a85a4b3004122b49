#pragma once
#include <memory>
#include <string>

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
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItemSO.h"
#include "game/MainGame/Gameplay/Items/Special/UnlockCountdown.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/Timer.h"

namespace game {

/// A locked chest on the board with a fixed list of contents, one item per
/// tap once its unlock timer has run out. A double tap (or the info bar's
/// unlock button) starts the timer, and only one chest on the board unlocks
/// at a time; the wait can be skipped for a price or shortened by watched
/// ads. The timer is anchored in the saved start moment, so it runs on while
/// the game is closed or the chest sits in storage. Made by the ItemsFactory
/// from the timer-special template; lives until emptied or the board closes.
class TimerSpecialItem final : public BaseItem,
                               public IStorageItem,
                               public IDraggable,
                               public IPointerSecondClick,
                               public IDragStart,
                               public IDragEnd,
                               public IMergeableItem {
public:
    static constexpr float kTapWindow = 1.0f;  // seconds in which a second tap starts the timer
    static constexpr const char* UNLOCKING_TEXT = "Unlocking";
    static constexpr const char* UNLOCK_FIRST_TEXT = "Unlock First";
    static constexpr const char* ONE_AT_A_TIME_TEXT = "You can only unlock one item at a time";

    static ItemTemplate MakeTemplate();
    /// Whether a chest registered on the board (storage holds none) is unlocking.
    static bool IsAnyTimerSpecialItemUnlocking();

    engine::Weak<Timer> _timer;  // the unlock clock; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::TimerSpecial; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetInfoView() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    void OnStartDrag() override;
    void OnEndDrag() override;

    /// Starts the unlock timer; ignored while it runs or once started. The
    /// callers check that no other chest is unlocking.
    void StartTimerCoroutine();
    /// The skip button: pays the current price, then unlocks at once.
    void UnlockSpecialItem();
    /// The ad button: a watched ad takes its share off the timer.
    void OnAdButtonClick();
    /// Unlocks now: after a paid skip, and the tutorial's free unlock.
    void OnPurchaseItem();
    /// At every set-up: the timed chest's tutorial, its free button unlocking this chest.
    void StartTutorial();

    bool IsItemUnlocking() const { return unlock_.Running(); }
    bool CanSpawn() const { return _canSpawn; }
    int RemainingSpawnItemCount() const { return static_cast<int>(record_.remainingItemSpawn.size()); }
    int RemainingTimeToUnlock() const { return unlock_.Left(); }
    void SetCanSpawn(bool value) { _canSpawn = value; }
    RewardData GetCurrentSkipCost() const;
    const TimerSpecialItemPlayerData& PlayerData() const { return record_; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Bind(std::shared_ptr<const game::BaseItemDataSO> definition);
    void LoadTimer();
    void StartCountdown(int seconds);
    void FinishCountdown();
    engine::Routine TapWindow();
    void HideTimer();
    bool ApplyWatchedAd() override;  // AdCompleted while the countdown runs
    void AdCompleted();
    void SkipPaid(bool paid);
    void SpawnItem();

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const TimerSpecialItemSO* data_ = nullptr;  // definition_ as its own kind
    TimerSpecialItemPlayerData record_;
    UnlockCountdown unlock_;
    engine::RoutineHandle _touchCoroutine;
    bool tapWindowOpen_ = false;
    int _touchCount = 0;  // taps on the locked chest in the open window
    bool _canSpawn = false;
    bool _isItemDisable = false;
    BackgroundReturn background_;
};

}  // namespace game
