#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Bubble/BubbleItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/UI/Timer.h"

namespace game {

/// A copy of a merge's result floating in a bubble for 40 s. Bursting it
/// for gems (or, for items of level 4 to 6, by a watched ad) releases the
/// item into its cell; when the time runs out it bursts into the configured
/// drop item, or into nothing. It can be dragged but never merges or goes
/// into storage. Made by the ItemsFactory from the bubble template, for the
/// BubbleGenerator or from the save; lives until it bursts.
class BubbleItem final : public BaseItem, public IDraggable {
public:
    static constexpr float DESTROY_TIME = 40.0f;  // seconds of life

    static ItemTemplate MakeTemplate();

    engine::Weak<Timer> _timer;                // the countdown ring; set by the template
    engine::Weak<engine::GameObject> _adIcon;  // shown when an ad can burst it; set by the template
    float _animationWaitTime = 0.4f;           // seconds the burst is given before the bubble goes

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _baseItemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Bubble; }
    std::string Description() const override;
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override { return engine::json::Write(_bubbleItemPlayerData); }
    void SetSprite() override;
    void SetInfoView() override;
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override;

    void UnlockBubble();             // the gem burst
    void AdButtonClick();            // the ad burst
    bool ApplyWatchedAd() override;  // the watched ad's burst into the item, unless it bursts already
    void OnItemPurchaseByCurrency(bool isPurchased);
    void OnPurchaseItem();
    void OnTimerOver();
    /// A frame after the bubble appears: the bubble tutorial, its free button bursting this bubble.
    engine::Routine CheckForStartTutorial();
    void StartAutoDestroyCoroutine(float seconds);
    void StopTimerCoroutine();
    void LoadTimer() { StartAutoDestroyCoroutine(DESTROY_TIME - static_cast<float>(GetSecondsToMinus())); }
    /// Whole seconds since the bubble was made, on the game clock.
    int GetSecondsToMinus() const;
    bool CanUnlockByAd() const;
    float RemainingTime() const { return _remainingTimeToDestroyBubble; }
    bool IsBursting() const { return bursting_; }
    const BubbleItemPlayerData& PlayerData() const { return _bubbleItemPlayerData; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BubbleItem>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine AutoDestroy(float seconds);
    engine::Routine PlayItemOpenAnimation(bool timedOut);
    void TryDropItem(const std::string& itemId);
    void OnPurchaseItemAnimationComplete();
    void OnTimerOverAnimationComplete();
    void ReturnIfDragged();

    std::shared_ptr<const game::BaseItemDataSO> _baseItemDataSO;
    BubbleItemPlayerData _bubbleItemPlayerData;
    float _remainingTimeToDestroyBubble = 0.0f;
    engine::RoutineHandle _autoDestroyCoroutine;
    bool timerRunning_ = false;
    bool isItemDisable = false;
    bool isAdComplete = false;
    bool _isFromPause = false;
    bool bursting_ = false;
    bool dropNone_ = false;            // the timed burst leaves nothing
    engine::Weak<BaseItem> _dropItem;  // released by the burst, hidden until the animation ends
};

}  // namespace game
