#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/MainGame/DataManagement/Records/DogRescueEventProgressData.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventDataSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class DialogueView;
class DogRescueEventEndPopup;
class DogRescueEventIcon;
class DogRescueEventPlayPopup;
class DogRescueEventProgressCoreButton;
class PictureView;

/// The Dog Rescue live event: while a weekly run is started, every order
/// served on the board also pays a token item; a collected token's count
/// fills a ladder of goal levels whose rewards the player claims from the
/// board's progress button. The run ends with its last level or its time;
/// then the unpaid levels are paid, the end dialogue (first run only) and the
/// end popup show, and tokens still held are converted at the next board
/// entry. The game manager calls it at start-up, on level changes and on
/// board entry; the orders, the token item and the views call it for every
/// change. It owns the saved run (DogRescueEventProgressData) and saves it
/// after each change; the views save nothing. One manager in the start-up
/// scene for the whole run.
class DogRescueEventHandler final : public Manager<DogRescueEventHandler> {
public:
    std::shared_ptr<DogRescueEventDataSO> _eventDataSO;  // the event's asset; set by the scene builder

    int coreGameLevel = 1;             // the experience level the game manager gave last
    engine::DateTime _eventStartTime;  // the run's window; not saved
    engine::DateTime _eventEndTime;

    static inline engine::StaticEvent<> OnDogRescueEventEnd;      // the order cards hide the token
    engine::Event<const std::string&> OnDogRescueEventTimerTick;  // the remaining time, every second

    void Init(int level);           // loads the saved run and starts, announces or ends the event
    void OnLevelChange(int level);  // starts the run at exactly the unlock level
    void OnCoreGamePlayStart();     // the progress button, then the leftover conversion

    /// A collected token's count joins the pending tokens, saved. While the
    /// event is off, it joins the stored record's and nothing else changes.
    void IncreaseRemainingProgress(int count);
    /// Counts the pending tokens through the goal levels while the run is running.
    void AddProgressToEventIfNeeded();
    const DogRescueEventGoalData* GetCurrentEventGoalData() const;  // at currentLevel, clamped
    const DogRescueEventGoalData* GetShownEventGoalData() const;    // at currentRewardIndex, clamped
    bool IsRewardRemaining() const;
    /// Pays every completed, unpaid level at once in one "Rewards" view; the
    /// afterAction (may be empty) runs when the view completes, or at once
    /// when nothing was due.
    void ClaimRemainingReward(std::function<void()> afterAction);
    void EndEvent();    // once per run: pays, ends, then the end dialogue and popup
    void OnEndEvent();  // the time is over: the play popup goes, then EndEvent
    void ResetEvent();  // the end popup closed: a new record once the window has passed

    [[nodiscard]] engine::Subscription SubscribeTimerTick(std::function<void(const std::string&)> action);
    static void UnSubscribeTimerTick(engine::Subscription& subscription) { subscription.Reset(); }
    std::string GetEndTimeString() const;
    long long GetEventStartTimeInSecond() const;
    long long GetEventEndTimeInSecond() const;

    bool IsEventActive() const;
    bool IsEventRunning() const;
    bool IsEventUnlocked() const;
    bool IsEventStaredButNotEnded() const {
        return _eventProgressData.isEventStart && !_eventProgressData.isEventEnded;
    }
    /// The reward paid for each served order now, or none.
    std::optional<RewardData> OrderServeReward() const;

    /// Plays the tree, then afterAction; an empty or unknown id runs afterAction at once.
    void ShowDialog(const ComponentId& dialogueId, std::function<void()> afterAction);
    /// The opening of a run: the picture, then the start dialogue, then afterAction.
    void PlayOpeningSequence(std::function<void()> afterAction);

    void LoadEventData();
    void SaveData();

    int ActualProgress() const { return _eventProgressData.actualProgress; }
    int RemainToAddProgress() const { return _eventProgressData.remainToAddProgress; }
    const DogRescueEventProgressData& EventProgressData() const { return _eventProgressData; }
    const game::DogRescueEventDataSO* EventDataSO() const { return _eventDataSO.get(); }
    const DogRescueEventGoalDataSO* CurrentDogRescueEventGoalDataSO() const;
    bool IsLoaded() const { return loaded_; }

    static DogRescueEventIcon* EventIcon();
    static DogRescueEventProgressCoreButton* DogEventProgressView();
    static DogRescueEventPlayPopup* PlayPopup();
    static DogRescueEventEndPopup* EndPopup();

protected:
    void OnDestroy() override;

private:
    void EventStart();
    void ShowEventInterface();
    void IncreaseActualProgress();
    void ReplaceEventItem();
    void FinishEnd();
    void ShowEndSequence();
    void ShowPlayPopupAtHome();
    static void ShowEndPopupQueued();
    bool IsEnabled() const;
    engine::Routine TimerRoutine();
    engine::Routine EndAfterBoard();

    DogRescueEventProgressData _eventProgressData;
    std::string dataId_;   // the run's goal set
    bool loaded_ = false;  // the stored record has been read this run
    bool ending_ = false;  // EndEvent is paying; the run ends once the view completes
    engine::RoutineHandle timer_;
    engine::RoutineHandle endLater_;
};

}  // namespace game
