#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/BackgroundReturn.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/ISourceItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourcePlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The static source: each second tap gives, for free, one item of a fixed
/// list in random order, on the nearest empty cell. An emptied list is
/// followed by a rest, counted from a saved start moment (so it goes on
/// while the game is closed), then the same list again; after the last list
/// the source breaks and leaves its reward items in its place. It cannot be
/// sold or deleted. Made by the ItemsFactory from its template; lives until
/// it breaks or is merged, or the board closes. StaticWrapedSourceItem
/// derives from it to place wrapped items.
class StaticSimpleSourceItem : public BaseItem,
                               public IDraggable,
                               public IPointerSecondClick,
                               public IMergeableItem,
                               public ISourceItem,
                               public IStorageItem {
public:
    static constexpr const char* RECHARGE_TEXT = "Wait While Source is Recharging...";

    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _timer;       // the rest's clock; set by the template
    engine::Weak<engine::GameObject> readyEffect;  // shown while the source may spawn; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::StaticSimpleSource; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetInfoView() override;
    void ItemMoveAnimationEnd() override { SetPosition(); }

    std::string ItemId() const override { return BaseItem::ItemId(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void StopCoolDown() override;  // the rest ends now (the source-cooldown booster)
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    void OnPointerSecondClick() override;

    bool IsItLastStack() const;
    /// The price of skipping the rest of the running rest, in its currency.
    RewardData GetSkipCost() const;
    void OnSkipButtonClick();
    void OnAdButtonClick();
    bool ApplyWatchedAd() override;  // the sources' ad cap, then AdCompleted
    void AdCompleted();              // the watched ad's cut of the rest

    bool CanSpawn() const { return _staticSourcePlayerData.canSpawn; }
    float RemainingSeconds() const { return rest_.Left(); }
    bool IsTimerRunning() const { return rest_.Running(); }
    const StaticSourcePlayerData& PlayerData() const { return _staticSourcePlayerData; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    /// Places one drawn item; the wrapped kind places it under a wrapping.
    virtual void SpawnItemAtNearestCell(const std::string& itemId);
    void CopyTemplateFields(StaticSimpleSourceItem& copy) const;
    static void BuildTemplate(engine::GameObject& root, StaticSimpleSourceItem& item,
                              engine::Color clockColour);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetDataSO(std::shared_ptr<const game::BaseItemDataSO> definition);
    void SetInitialPlayerData();
    void SpawnItem();
    void OnItemSpawn();  // after each drop: a rest after a list, the break after the last
    void StartTimer();
    void TimerStep();
    void StopTimer();
    void OnRechargeItem();
    void RefreshTimer();
    void ShowClock(bool value);

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const StaticSourceItemDataSO* _staticSourceItemDataSO = nullptr;
    StaticSourcePlayerData _staticSourcePlayerData;
    RestClock rest_;                  // the running rest; 0 left when none runs
    float _itemSpawnInterval = 0.0f;  // the rest's length
    BackgroundReturn background_;
    bool isItemDisable_ = false;
};

}  // namespace game
