#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "game/MainGame/DataManagement/Records/BalloonRisePlayerData.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSO.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class BalloonRisePopup;
class BalloonRiseProgressView;
class BalloonRiseEventButton;

/// The Balloon Rise live event: while a weekly run is open and the player
/// has joined it, energy-paid spawns on the board make balloons; collected
/// balloons fill a pending pool that the event popup moves into the
/// milestone track, paying each milestone passed. The game manager calls it
/// at start-up, on level changes and on entering and leaving the board; the
/// balloon item and the popup call it for every change. It owns the saved
/// run (BalloonRisePlayerData) and saves it after each change; the views
/// save nothing. One manager in the start-up scene for the whole run.
class BalloonRiseHandler final : public Manager<BalloonRiseHandler> {
public:
    std::shared_ptr<BalloonRiseSO> balloonRiseSO;  // the event's asset; set by the scene builder

    engine::DateTime EventStartTime;  // the run's window from the weekly routine; not saved
    engine::DateTime EventEndTime;

    void Init();                    // loads the saved run and starts, announces or ends the event
    void OnLevelChange(int level);  // Init at the unlock level
    void OnCoreGameplayStart();     // converts leftovers, then listens and shows its board widget
    void OnCoreGameplayExit();      // stops listening on the action bus

    void OnTaskUpdate(const BaseTaskTriggerData& trigger);
    void OnCollectItem(int value);  // a collected balloon's points join the pending pool
    /// Pays the claimed milestones' rewards, moves the pending points into the
    /// progress and logs each milestone completed, in one frame.
    void GiveReward(const std::vector<RewardData>& rewards);
    void UpdatePoint();
    void CheckForEndEvent();

    bool IsEventAvailable() const;
    int UnlockLevel() const;
    bool IsEventRunning() const;
    int ProgressPoint() const { return _balloonRisePlayerData.progressPoint; }
    int RemainingPointToAdd() const { return _balloonRisePlayerData.remainingPointToAdd; }
    int LastClaimedMilestoneID() const { return _balloonRisePlayerData.lastClaimedMilestoneLevel; }
    bool IsUserParticipant() const { return _balloonRisePlayerData.isPlayerParticipated; }
    bool IsAllMileStoneClaimed() const;
    const BalloonRisePlayerData& PlayerData() const { return _balloonRisePlayerData; }

    /// Balloons of that id the player holds: on the board, among the gifts and in storage.
    static int GetTotalEventItemCount(const std::string& itemId);
    /// Takes every balloon of that id off the board, out of the gifts and out of storage.
    static void RemoveItemFromData(const std::string& itemId);

    void LoadData();
    void SaveData();

    static BalloonRisePopup* Popup();
    static BalloonRiseProgressView* ProgressView();
    static BalloonRiseEventButton* EventButton();

protected:
    void OnDestroy() override;

private:
    void StartEvent();
    void JoinRun();
    void EndEvent();
    void ResetEvent();
    void ReplaceEventItem();
    void ListenToSpawns(bool on);
    void ShowEndPopup();
    void ShowButton(bool on);
    int ExperienceLevel() const;

    BalloonRisePlayerData _balloonRisePlayerData;
    bool loaded_ = false;     // the stored record has been read this run
    bool listening_ = false;  // registered on the action bus
};

}  // namespace game
