#pragma once
#include <memory>
#include <optional>

#include "engine/clock/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/DataManagement/Records/MergeManiaEventProgressData.h"
#include "game/MainGame/EventsPassive/EventGoalType.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventDataSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class MergeManiaEventBarView;
class MergeManiaEventEndView;
class MergeManiaEventPlayView;

/// The Merge Mania live event: while a weekly run is open, every merge on
/// the board adds pending points (with the token's toast at the merge cell);
/// on the story side the pending points are moved into a chain of goals,
/// one bar animation at a time, and the completed goals are paid together
/// once the points run out. The run ends when every goal is complete or the
/// window closes, with an end view through the popup queue. The game
/// manager calls it at start-up, at the first story arrival of a run and on
/// level changes; the merge rule after every merge; the views for their
/// state. It owns the saved run (MergeManiaEventProgressData) and saves it
/// after each change; with the event off nothing is read or written. One
/// manager on "FeatureManagers" for the whole run.
class MergeManiaEventHandler final : public Manager<MergeManiaEventHandler> {
public:
    static constexpr const char* kRewardsTitle = "Rewards";
    static constexpr float kCalmSeconds = 0.1f;  // game time with no tutorial before the points move

    std::shared_ptr<MergeManiaEventDataSO> _eventDataSO;  // the event's asset; set by the scene builder

    engine::DateTime EventStartTime;  // the run's window from the weekly routine; zero until computed
    engine::DateTime EventEndTime;

    void Init(int currentLevel);           // loads the run and starts it, or hides the bar
    void OnLevelChange(int currentLevel);  // Init again at exactly the unlock level of a running event
    /// Moves the pending points into the goals at the next calm moment (no
    /// tutorial for kCalmSeconds), unless a wait already runs.
    void WaitAndAddProgress(bool playTokenCollectAnimation);
    /// A counted merge: the token's toast at the board point, value more pending points, saved.
    void IncreaseRemainingProgress(engine::Vector3 toastPosition, EventGoalType eventGoalType, int value);
    /// Pays the completed goals not paid yet, in one frame with the saved
    /// index, then checks for the end.
    void ClaimReward();
    /// Queues the end view once the run is complete or its window is over.
    void CheckForEventEnd();
    /// The end view's close: after the window, a fresh record and Init.
    void ResetEvent();

    bool IsEventActive() const;
    bool IsEventRunning() const;
    bool IsEventStartTimeGone() const;
    bool IsEventEndTimeGone() const;
    bool IsWaiting() const { return wait_.has_value(); }
    int ActualProgress() const { return _eventProgressData.actualProgress; }
    int RemainToAddProgress() const { return _eventProgressData.remainToAddProgress; }
    engine::SpritePtr GoalSprite() const;
    /// The goal being filled, or none once every goal is complete.
    const EventGoalData* GetCurrentEventGoalData() const;
    const EventGoalDataSO* GoalSet() const { return _currantEventGoalDataSO.get(); }
    const MergeManiaEventProgressData& ProgressData() const { return _eventProgressData; }

    static MergeManiaEventBarView* BarView();
    static MergeManiaEventEndView* EndView();
    static MergeManiaEventPlayView* PlayView();

protected:
    void OnDestroy() override;

private:
    void LoadEventData();
    void SaveData();
    void StartEvent();
    void MarkStarted();
    void AddProgressToEventIfNeeded(bool playTokenCollectAnimation);
    void IncreaseActualProgress(int value);
    /// The bar animates one step of the chain; without a bar on screen the
    /// chain goes straight on.
    void ShowStep(int progress, const EventGoalData& goal, bool full);
    void ShowBar(bool on);
    engine::Routine WaitForCalm(bool playTokenCollectAnimation);
    bool IsEnabled() const;
    int UnlockLevel() const;

    MergeManiaEventProgressData _eventProgressData;
    std::shared_ptr<const EventGoalDataSO> _currantEventGoalDataSO;
    std::optional<engine::RoutineHandle> wait_;  // the running wait for a calm moment, none when idle
};

}  // namespace game
