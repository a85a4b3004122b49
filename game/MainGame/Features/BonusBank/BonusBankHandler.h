#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/Routine.h"
#include "game/MainGame/DataManagement/Records/BonusBankPlayerData.h"
#include "game/MainGame/Features/BonusBank/BonusBankDataSO.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Shop/PurchaseFlow.h"

namespace game {

class BonusBankButton;
class BonusBankView;

/// The gem bank (the "Stylish Stash"): it hears one action on the action bus
/// and collects the trade's reward each time that action adds up to the
/// target, until the bank is full. The first fill of an install is claimed
/// free; every later one is bought within a claim window of claimTime hours
/// from the moment it filled, and a window that closes unclaimed starts a
/// fresh cycle. A bought claim is a store purchase of the whole bank keyed by
/// its cycle: the purchase flow credits it and calls the bank's delivery in
/// the same transaction, which ends that cycle only while it is still the
/// one on show. Owns "BonusBankPlayerData" and saves it after every change.
/// One manager on the start-up scene's "FeatureManagers", for the whole run.
class BonusBankHandler final : public Manager<BonusBankHandler> {
public:
    static constexpr const char* kFeature = "BonusBank";
    static constexpr float kAlmostFullShare = 0.8f;       // of the capacity
    static constexpr float kStopListeningSeconds = 2.0f;  // a full bought bank stops hearing the bus

    std::shared_ptr<BonusBankDataSO> bonusBankDataSO;  // the remote record's asset; set by the scene

    void Initialize();              // loads the cycle, listens and shows the button once unlocked
    void OnLevelChange(int level);  // at the unlock level exactly: initialises and announces the bank
    /// The free claim: the whole bank into the wallet and the cycle ended, in one frame.
    void ClaimReward();
    void ResetData();  // a fresh bought cycle; it starts filling at the next Initialize
    void UpdateTaskProgress(const BaseTaskTriggerData& trigger);
    void ShowPopupOnBankFull(const BaseTaskTriggerData& trigger);
    void ShowPopUpOnTimerEnd();  // the end action of the button's countdown
    void AddGems(int value);

    void LoadData();
    void SaveData() const;
    void FillNewPlayerData(const TradeData& trade);
    const TradeData& GetTradeData() const;  // the bought trade once the free cycle is claimed
    const TradeData& GetFreeTradeData() const;
    const TradeData& GetIAPTradeData() const;
    void UpdatePlayerData();
    void EndEvent();
    void HideFeatureButton();

    /// The store purchase behind the bought claim: the whole bank (capacity
    /// units of the cycle's reward), keyed by this cycle.
    PurchaseOrder BoughtClaimOrder() const;
    /// The cycle's name in a purchase key: its window's end.
    std::string CycleKey() const;
    /// The purchase flow's delivery of a bought claim, inside the payment's
    /// transaction: the cycle it names ends and a fresh bought one starts,
    /// unless that cycle is over already (its rewards are paid all the same).
    void DeliverPurchase(const PurchaseIntent& intent);

    bool IsFeatureUnlocked() const;
    bool IsBankFull() const { return record_.collectedRewardCount >= record_.maxRewardCount; }
    bool IsBankAlmostFull() const;
    bool IsClaimTimeOver() const;
    bool IsFreeRewardClaimed() const { return record_.isFirstRewardClaimed; }
    bool IsFreeRewardUnclaimed() const { return !record_.isFirstRewardClaimed; }
    int CollectedRewardCount() const { return record_.collectedRewardCount; }
    int MaxRewardCount() const { return record_.maxRewardCount; }
    engine::DateTime EndTime() const { return record_.endTime; }
    const TaskPlayerData& CurrentTaskPlayerData() const { return record_.taskPlayerData; }
    const BonusBankPlayerData& PlayerData() const { return record_; }
    bool IsInQueue() const { return _inQueue; }
    bool IsListening() const { return fillListening_; }

    static BonusBankView* View();
    static BonusBankButton* Button();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopFilling();
    void StopPopupListener();
    engine::Routine StopFillingLater();
    /// Queues the view; automatic marks a popup the bank opened by itself.
    void QueueView(bool automatic, std::function<void()> onShown);
    void ShowToast(bool full) const;
    void SetButton() const;
    const void* PopupOwner() const { return &_inQueue; }

    BonusBankPlayerData record_;
    bool _inQueue = false;                 // an automatic popup of the bank is queued or showing
    bool hasAlmostFullPopupShown = false;  // this run only
    bool loaded_ = false;                  // LoadData has run this run
    bool fillListening_ = false;
    bool popupListening_ = false;
    TaskID listenedId_ = TaskID::None;
};

}  // namespace game
