#pragma once
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "game/MainGame/DataManagement/Records/FoodTruckEventPlayerData.h"
#include "game/MainGame/EventsPassive/FoodTruck/BotProfileDataSO.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventSO.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class FoodTruckAnnouncementPopup;
class FoodTruckParticipatePopup;
class FoodTruckEndPopup;
class FoodTruckEventButton;
class FoodTruckEventProgressCoreButton;
class FoodTruckRaceView;
class FoodTruckRankView;

/// The Food Truck race: a weekly live event in which the energy the player
/// spends moves the player's truck against bots that follow authored
/// timetables. The first three racers at the goal finish a race; a player
/// among them is paid that rank's rewards and offered the week's next race.
/// The event ends with its window, when three bots finish before the
/// player, or after the week's last race.
///
/// The game manager calls it at start-up, on level changes and on every
/// board entry; the race's views call it for every step. Energy spent only
/// raises the pending score; the race view moves it into the score and
/// draws the bots' scores each time it opens. It owns the saved week
/// (FoodTruckEventPlayerData) and saves it after each change; the views save
/// nothing. One manager on "FeatureManagers" for the whole run.
class FoodTruckEventHandler final : public Manager<FoodTruckEventHandler> {
public:
    std::shared_ptr<FoodTruckEventSO> _foodTruckEventSO;  // the event's asset; set by the scene builder
    std::shared_ptr<const BotProfileDataSO>
        botProfileDataSO;  // bot names and pictures; set by the scene builder

    engine::DateTime EventStartTime;  // the window as last computed; not saved; zero until then
    engine::DateTime EventEndTime;

    void Init();                    // loads the saved week and announces, starts or ends the event
    void OnLevelChange(int level);  // Init when the unlock level is reached inside a window
    void OnCoreGamePlayStart();     // shows or hides the board's progress button; safe to repeat

    /// The event button's tap and a race's end: the race view or the
    /// participate popup inside the window, the announcement popup before.
    void ShowEventPopup();
    void StartRace();  // the participate popup's Let's Go: joins the current race
    /// Moves the pending score into the player's and draws every bot's, then saves.
    void UpdatePlayersScore();
    void CheckForEndRace();                       // after the race view's trucks report
    void OnPlayerReachedGoal(PlayerID playerID);  // a racer shown at the goal joins the podium
    void ResetEvent();  // the end popup's close: a fresh week once the window is over
    void OnEnergyConsumption(const BaseTaskTriggerData& trigger);

    /// 1 while the player is not racing; the podium place once recorded;
    /// else the place by score, highest first; -1 for a racer not in the race.
    int GetRankAccordingToPlayerName(PlayerID playerID) const;
    int GetScoreAccordingToPlayerName(PlayerID playerID) const;  // 0 for a racer not in the race

    const RaceData* CurrentRaceData() const;
    const FoodTruckEventPlayerData& PlayerData() const { return _foodTruckEventPlayerData; }
    int CurrentRaceIndex() const { return _foodTruckEventPlayerData.CurrentRaceIndex; }
    engine::DateTime AnnouncementTime() const;
    bool CanEventAnnounce() const;
    bool CanEventStart() const;
    bool CanEventStop() const;
    bool IsEventAvailable() const;
    bool IsPlayerParticipateInRace() const {
        return _foodTruckEventPlayerData.RaceStartTime != engine::DateTime{};
    }
    bool IsPlayerLost() const;

    static FoodTruckAnnouncementPopup* AnnouncementPopup();
    static FoodTruckParticipatePopup* ParticipatePopup();
    static FoodTruckEndPopup* EndPopup();
    static FoodTruckRaceView* RaceView();
    static FoodTruckRankView* RankView();
    static FoodTruckEventButton* EventButton();
    static FoodTruckEventProgressCoreButton* ProgressButton();  // only while the board is built

protected:
    void OnDestroy() override;

private:
    void LoadPlayerData();
    void SavePlayerData();
    void AnnounceEvent();
    void StartEvent();
    /// The claim of a podium finish: the rewards, the analytics and the end of
    /// the race land in one frame, so a kill cannot pay twice or lose the pay.
    void ClaimRaceRewards(int rank, const std::vector<RewardData>& rewards);
    void EndRace();
    void ShowEventEndPopup();
    void EndEvent();
    void QueueRaceView();
    void ListenToEnergy(bool on);
    void ShowProgressOnBoard();
    void AddPlayerNameByRank(PlayerID playerID);
    PlayerRaceData* Racer(PlayerID playerID);
    int RaceGoal() const;

    FoodTruckEventPlayerData _foodTruckEventPlayerData;
    bool listening_ = false;  // registered on the action bus for EnergySpend
};

}  // namespace game
