/*
 * Drives the weekly race event from announcement to reset, with one saved player record as the
 * state behind all its views. Init loads the record, works out the window and picks the step:
 * announce, start, settle a running race or end. StartRace fills the list of racers, spent energy
 * gathers as pending score, and UpdatePlayersScore turns it and the elapsed time into scores.
 * CheckForEndRace then leads to a reward claim and the next race, or to the end of the event.
 * Steps that change the record save it before they open a view.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/MainGame/Analytics/FeaturesAnalytics.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckAnnouncementPopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEndPopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventButton.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventProgressCoreButton.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckParticipatePopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRaceView.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRankView.h"
#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// The number of finishers that closes a race, and also the last rank that CheckForEndRace offers a
// reward view for.
constexpr int kPodiumSize = 3;

bool IsBoardOpen() {
    return GameManager::IsCoreGameplayActive() && GameplayLayoutHandler::Instance() != nullptr;
}

// A popup that opens by itself: on the board at once, at the home once the
// home is up (its arrival closes what opened before it).
template <class View>
void QueueWhenPlayable(View* view) {
    // A view that could not be found is passed in as null and skipped, so callers need no test of
    // their own.
    if (view == nullptr) return;
    if (GameManager::IsCoreGameplayActive()) {
        view->ShowViewInQueue();
        return;
    }
    // The wait for the home can outlast the view, hence the weak handle that is looked up only
    // when the home is up.
    OfferPopupOpener::OpenWhenHomeIsUp([weak = engine::Weak<View>(view)] {
        if (View* later = weak.Get()) later->ShowViewInQueue();
    });
}

template <class View>
void HideIfShown(View* view) {
    if (view != nullptr && view->IsActive()) view->HideView();
}

}  // namespace

void FoodTruckEventHandler::OnDestroy() {
    // Takes the energy listener off the task bus before the base class tears the manager down.
    ListenToEnergy(false);
    Manager<FoodTruckEventHandler>::OnDestroy();
}

// ---- derived values ----

const RaceData* FoodTruckEventHandler::CurrentRaceData() const {
    // Null means that no content is set or that there is no race for the current index; EndRace
    // relies on this to see that the races have run out.
    return _foodTruckEventSO != nullptr
               ? _foodTruckEventSO->GetRaceDataByRaceIndex(_foodTruckEventPlayerData.CurrentRaceIndex)
               : nullptr;
}

int FoodTruckEventHandler::RaceGoal() const {
    const RaceData* race = CurrentRaceData();
    return race != nullptr ? race->raceGoal : 0;
}

engine::DateTime FoodTruckEventHandler::AnnouncementTime() const {
    const int hours = _foodTruckEventSO != nullptr ? _foodTruckEventSO->announcementHour : 0;
    // No window computed yet (the zero moment): nothing is announced before it.
    if (EventStartTime == engine::DateTime{}) return engine::DateTime::MaxValue();
    // With a start at 12:00 and announcementHour 2, the announcement is due from 10:00 on the same
    // day.
    return EventStartTime.AddHours(-static_cast<double>(hours));
}

bool FoodTruckEventHandler::CanEventAnnounce() const {
    return CustomTime::Now() > AnnouncementTime();
}

bool FoodTruckEventHandler::CanEventStart() const {
    // The comparison is strict, here and in the two checks beside it: at the exact moment itself
    // the answer is still false.
    return CustomTime::Now() > EventStartTime;
}

bool FoodTruckEventHandler::CanEventStop() const {
    return CustomTime::Now() > EventEndTime;
}

bool FoodTruckEventHandler::IsEventAvailable() const {
    return _foodTruckEventSO != nullptr && _foodTruckEventSO->eventActivateData.isEnable &&
           DataManager::ExperienceLevel() >= _foodTruckEventSO->eventActivateData.unlockLevel;
}

bool FoodTruckEventHandler::IsPlayerLost() const {
    // Lost means that the podium is full without the player. Three bots placed is a loss; two bots
    // placed is not, as third place is still open.
    const std::vector<PlayerID>& podium = _foodTruckEventPlayerData.playerNamesByRank;
    return static_cast<int>(podium.size()) == kPodiumSize &&
           std::find(podium.begin(), podium.end(), PlayerID::You) == podium.end();
}

// ---- views ----

FoodTruckAnnouncementPopup* FoodTruckEventHandler::AnnouncementPopup() {
    return GameplayUIManager::TryGetView<FoodTruckAnnouncementPopup>();
}

FoodTruckParticipatePopup* FoodTruckEventHandler::ParticipatePopup() {
    return GameplayUIManager::TryGetView<FoodTruckParticipatePopup>();
}

FoodTruckEndPopup* FoodTruckEventHandler::EndPopup() {
    return GameplayUIManager::TryGetView<FoodTruckEndPopup>();
}

FoodTruckRaceView* FoodTruckEventHandler::RaceView() {
    return GameplayUIManager::TryGetView<FoodTruckRaceView>();
}

FoodTruckRankView* FoodTruckEventHandler::RankView() {
    return GameplayUIManager::TryGetView<FoodTruckRankView>();
}

FoodTruckEventButton* FoodTruckEventHandler::EventButton() {
    // Looked up afresh at each call, and null while there is no home panel, so callers test the
    // result.
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->gameObject().GetComponentInChildren<FoodTruckEventButton>(true) : nullptr;
}

FoodTruckEventProgressCoreButton* FoodTruckEventHandler::ProgressButton() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* widget = layout != nullptr ? layout->foodTruckEventProgressCoreButton.Get() : nullptr;
    return widget != nullptr ? widget->GetComponent<FoodTruckEventProgressCoreButton>() : nullptr;
}

// ---- the record ----

void FoodTruckEventHandler::LoadPlayerData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<FoodTruckEventPlayerData> stored =
        saves != nullptr ? saves->GetFoodTruckEventPlayerData() : std::nullopt;
    // With no save to read the event begins from a default record, not from an error.
    _foodTruckEventPlayerData = stored.value_or(FoodTruckEventPlayerData{});
    if (_foodTruckEventPlayerData.eventStartTime == engine::DateTime{})
        _foodTruckEventPlayerData.eventStartTime = EventStartTime;
}

void FoodTruckEventHandler::SavePlayerData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveFoodTruckEventPlayerData(_foodTruckEventPlayerData);
}

// ---- the game manager's calls ----

void FoodTruckEventHandler::Init() {
    engine::Log::Info("FoodTruckEventHandler.Init()");
    if (_foodTruckEventSO == nullptr || !_foodTruckEventSO->eventActivateData.isEnable) return;
    LoadPlayerData();
    // Checked after the load, so the record is in memory even below the unlock level.
    // OnLevelChange calls Init again when that level is reached.
    if (DataManager::ExperienceLevel() < _foodTruckEventSO->eventActivateData.unlockLevel) return;
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    const bool runUnderWay = record.isEventStart && !record.isEventEnd;
    // The window helper is handed one callback that replaces the record with a fresh one and
    // another that saves it. Both work on the record referred to here, so its fields must be read
    // again after the call.
    WeeklyEventWindow window = SetDateTimeAccordingToData<FoodTruckEventPlayerData>(
        _foodTruckEventSO->eventActivateData, CustomTime::Now(), record, runUnderWay,
        [](FoodTruckEventPlayerData& old) { old = FoodTruckEventPlayerData{}; },
        [this] { SavePlayerData(); });
    EventStartTime = window.start;
    EventEndTime = window.end;
    // An ended event stays ended: nothing is announced or started until the record is replaced by
    // the helper above or by ResetEvent.
    if (record.isEventEnd) return;
    const int races = static_cast<int>(_foodTruckEventSO->raceDataList.size());
    if (!IsPlayerLost() && record.CurrentRaceIndex < races) {
        if (!CanEventStop()) {
            if (CanEventStart()) {
                StartEvent();
            } else if (CanEventAnnounce()) {
                TimeHandler* clock = TimeHandler::Instance();
                // A new day clears the flag, so AnnounceEvent queues the popup once more. On the
                // same day it only arms the countdowns and shows the button.
                if (clock != nullptr && clock->IsDayChanged()) record.IsEventAnnounced = false;
                AnnounceEvent();
            }
            return;
        }
        if (IsPlayerParticipateInRace()) {
            // The window closed on a running race: the race view's next opening settles it.
            if (record.isEventStart) QueueRaceView();
            return;
        }
    }
    // Reached when the race is lost, when no races are left, or when the window closed with no
    // race running. For an event that never started the call does nothing.
    ShowEventEndPopup();
}

void FoodTruckEventHandler::OnLevelChange(int level) {
    engine::Log::Info("FoodTruckEventHandler.OnLevelChange(" + std::to_string(level) + ")");
    if (_foodTruckEventSO == nullptr || !_foodTruckEventSO->eventActivateData.isEnable) return;
    // Reacts only to the level that equals the unlock level; other level changes leave the event
    // as it is.
    if (level != _foodTruckEventSO->eventActivateData.unlockLevel) return;
    if (!CanEventStart() || _foodTruckEventPlayerData.isEventStart || CanEventStop()) return;
    // Comes before Init because QueueWhenPlayable, which Init can reach, chooses how to open a
    // popup by whether core gameplay is active.
    if (GameManager::IsCoreGameplayActive())
        if (GameManager* game = GameManager::Instance()) game->StartMetaGameplay(false, {});
    Init();
}

void FoodTruckEventHandler::OnCoreGamePlayStart() {
    engine::Log::Info("FoodTruckEventHandler.OnCoreGamePlayStart()");
    FoodTruckEventProgressCoreButton* button = ProgressButton();
    if (button == nullptr) return;
    const FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    // The board's button belongs to a running race alone: without one, or outside the window, it
    // is hidden.
    if (!IsEventAvailable() || !CanEventStart() || CanEventStop() || record.isEventEnd ||
        !IsPlayerParticipateInRace()) {
        button->HideView();
        return;
    }
    // Used for the tap and for the end of the countdown, so both lead to the race view. The view
    // is looked up when the callback runs, not now.
    auto open = [] {
        if (FoodTruckRaceView* view = RaceView()) view->ShowView();
    };
    button->RegisterProgressViewClickAction(open);
    button->SetRemainingTimer(EventEndTime, open);
    // Fills in score, goal and rank before the button is shown, so it does not appear with old
    // numbers.
    ShowProgressOnBoard();
    button->ShowView();
}

// ---- the week's steps ----

void FoodTruckEventHandler::AnnounceEvent() {
    engine::Weak<FoodTruckEventHandler> weak(this);
    if (FoodTruckEventButton* button = EventButton()) {
        // This countdown is what starts the event while the game is open. The button hides itself
        // when it ends, and StartEvent shows it again with the countdown to the end.
        button->SetRemainingTimer(EventStartTime, [weak] {
            if (FoodTruckEventHandler* handler = weak.Get()) handler->StartEvent();
        });
        button->ShowButton();
    }
    FoodTruckAnnouncementPopup* popup = AnnouncementPopup();
    // Given no action, because the button's countdown already calls StartEvent.
    if (popup != nullptr) popup->SetRemainingTimer(EventStartTime, {});
    // The countdowns above are armed on every call, as they are not part of the saved record; only
    // the popup is held back once announced.
    if (_foodTruckEventPlayerData.IsEventAnnounced) return;
    _foodTruckEventPlayerData.IsEventAnnounced = true;
    // Saved before the popup is queued, so a restart on the same day does not queue it again.
    SavePlayerData();
    QueueWhenPlayable(popup);
}

void FoodTruckEventHandler::StartEvent() {
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    // Init calls StartEvent again for an event that is already under way, so this block reports
    // and saves the start only the first time.
    if (!record.isEventStart) {
        FeaturesAnalytics::Food_Truck_Eligible();
        // Both figures cover the whole time left: with two and a half hours to go they are 2 hours
        // and 150 minutes, not 2 and 30.
        const engine::TimeSpan left = EventEndTime - CustomTime::Now();
        FeaturesAnalytics::Food_Truck_Started(static_cast<int>(left.TotalHours()),
                                              static_cast<int>(left.TotalMinutes()));
        record.isEventStart = true;
        SavePlayerData();
    }
    if (FoodTruckEventButton* button = EventButton()) {
        // At the end of the window the race view is queued, unless it is already open.
        button->SetRemainingTimer(EventEndTime, [] {
            FoodTruckRaceView* view = RaceView();
            if (view != nullptr && !view->IsActive()) view->ShowViewInQueue();
        });
    }
    engine::Weak<FoodTruckEventHandler> weak(this);
    if (FoodTruckParticipatePopup* popup = ParticipatePopup())
        popup->SetRemainingTimer(EventEndTime, [weak] {
            if (FoodTruckEventHandler* handler = weak.Get()) handler->ShowEventEndPopup();
        });
    if (FoodTruckRaceView* view = RaceView()) view->SetRemainingTimer(EventEndTime, {});
    // Shown only after its countdown is set to the end of the event, so it does not come up with
    // the countdown to the start.
    if (FoodTruckEventButton* button = EventButton()) button->ShowButton();
    if (IsPlayerParticipateInRace()) {
        // The listener is not part of the save, so a race resumed from the record must register it
        // again.
        ListenToEnergy(true);
        QueueRaceView();
        return;
    }
    QueueWhenPlayable(ParticipatePopup());
}

void FoodTruckEventHandler::QueueRaceView() {
    FoodTruckRaceView* view = RaceView();
    if (view == nullptr) return;
    // The view gets the current racers before it is queued, so that it opens on this race and not
    // on an earlier one.
    view->SetView(_foodTruckEventPlayerData.playerRaceDataList);
    QueueWhenPlayable(view);
}

void FoodTruckEventHandler::ShowEventPopup() {
    // A tap opens what fits the moment: the race view during a race, the invitation when the event
    // has started without one, the announcement before the start. Earlier than the announcement it
    // opens nothing.
    if (CanEventStart()) {
        if (IsPlayerParticipateInRace()) {
            if (FoodTruckRaceView* view = RaceView()) {
                view->SetView(_foodTruckEventPlayerData.playerRaceDataList);
                view->ShowView();
            }
        } else if (FoodTruckParticipatePopup* popup = ParticipatePopup()) {
            popup->ShowViewInQueue();
        }
        return;
    }
    if (CanEventAnnounce())
        if (FoodTruckAnnouncementPopup* popup = AnnouncementPopup()) popup->ShowView();
}

void FoodTruckEventHandler::StartRace() {
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    const RaceData* race = CurrentRaceData();
    // Only a started week offers a race: an ended one keeps its index past the lost race.
    if (race == nullptr || IsPlayerParticipateInRace() || !record.isEventStart || record.isEventEnd) return;
    // The race's zero second: UpdatePlayersScore counts the bots' timetables from here.
    record.RaceStartTime = CustomTime::Now();
    record.playerRaceDataList.clear();
    record.playerNamesByRank.clear();
    // The player goes in first. The stable sort in GetRankAccordingToPlayerName depends on this to
    // place the player ahead of bots with the same score.
    record.playerRaceDataList.push_back({PlayerID::You, "You", 0, -1, 0});
    engine::Log::Info("Adding player you");
    // A working copy, because drawn names are erased from it while the shared content must keep
    // them for later races.
    std::vector<std::string> names =
        botProfileDataSO != nullptr ? botProfileDataSO->botNames : std::vector<std::string>{};
    std::vector<int> pictures;  // indices into botImages; 0 stays the player's
    const int pictureCount =
        botProfileDataSO != nullptr ? static_cast<int>(botProfileDataSO->botImages.size()) : 0;
    // With five pictures the list becomes 1, 2, 3, 4.
    for (int k = 1; k < pictureCount; ++k)
        pictures.push_back(k);
    for (std::size_t i = 0; i < race->foodTruckBotDataList.size(); ++i) {
        // These are the fallbacks if names or pictures run out: the second bot is then called "Bot
        // 2" and keeps picture 0. The last update second of -1 lets a step at second 0 count as
        // newly begun.
        PlayerRaceData bot{race->foodTruckBotDataList[i].botID, "Bot " + std::to_string(i + 1), 0, -1, 0};
        if (!names.empty()) {
            const int n = engine::Random::Range(0, static_cast<int>(names.size()));
            bot.playerName = names[static_cast<std::size_t>(n)];
            // Each drawn entry is taken out, so no two bots of a race get the same entry. The
            // pictures below work the same way.
            names.erase(names.begin() + n);
        }
        if (!pictures.empty()) {
            const int p = engine::Random::Range(0, static_cast<int>(pictures.size()));
            bot.avatarIndex = pictures[static_cast<std::size_t>(p)];
            pictures.erase(pictures.begin() + p);
        }
        engine::Log::Info("Adding player boat " + std::to_string(i));
        record.playerRaceDataList.push_back(bot);
    }
    SavePlayerData();
    ListenToEnergy(true);
    QueueRaceView();
}

void FoodTruckEventHandler::OnEnergyConsumption(const BaseTaskTriggerData& trigger) {
    if (!IsPlayerParticipateInRace()) return;
    // Spent energy waits here as pending score and joins the player's score only in
    // UpdatePlayersScore. It is saved each time, so a restart does not lose it.
    _foodTruckEventPlayerData.remainToAddScore += trigger.value;
    if (IsBoardOpen()) ShowProgressOnBoard();
    SavePlayerData();
}

void FoodTruckEventHandler::ShowProgressOnBoard() {
    FoodTruckEventProgressCoreButton* button = ProgressButton();
    if (button == nullptr) return;
    // The pending energy is added for display: score 40 with 15 pending and goal 100 shows 55 of
    // 100. The rank comes from the stored scores alone.
    button->SetProgress(
        GetScoreAccordingToPlayerName(PlayerID::You) + _foodTruckEventPlayerData.remainToAddScore, RaceGoal(),
        GetRankAccordingToPlayerName(PlayerID::You));
}

// The pointer leads into the saved list and must not be kept across StartRace or EndRace, which
// clear it.
PlayerRaceData* FoodTruckEventHandler::Racer(PlayerID playerID) {
    for (PlayerRaceData& racer : _foodTruckEventPlayerData.playerRaceDataList)
        if (racer.playerID == playerID) return &racer;
    return nullptr;
}

void FoodTruckEventHandler::AddPlayerNameByRank(PlayerID playerID) {
    std::vector<PlayerID>& podium = _foodTruckEventPlayerData.playerNamesByRank;
    // The order of arrival is the rank, so a racer already placed keeps the first place given, and
    // repeated calls change nothing.
    if (std::find(podium.begin(), podium.end(), playerID) == podium.end()) podium.push_back(playerID);
}

void FoodTruckEventHandler::UpdatePlayersScore() {
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    const RaceData* race = CurrentRaceData();
    if (race == nullptr || !IsPlayerParticipateInRace()) return;
    // The clamp below also holds the upper end within int, since converting a larger double would
    // be undefined.
    const double elapsed = (CustomTime::Now() - record.RaceStartTime).TotalSeconds();
    // A clock set back before the join counts as the join's second.
    const int s =
        static_cast<int>(std::clamp(elapsed, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
    for (PlayerRaceData& racer : record.playerRaceDataList) {
        if (racer.playerID == PlayerID::You) {
            // The pending score is moved, not copied: setting it to zero means that a second
            // update does not count the same energy twice.
            racer.playerScore += record.remainToAddScore;
            record.remainToAddScore = 0;
            // Score 90 with 25 pending and goal 100 makes 115, which is cut to 100; the surplus is
            // dropped and the player goes on the podium.
            if (racer.playerScore >= race->raceGoal) {
                racer.playerScore = race->raceGoal;
                AddPlayerNameByRank(PlayerID::You);
            }
            continue;
        }
        const FoodTruckBotData* bot = race->GetFoodTruckBotDataByPlayerName(racer.playerID);
        if (bot == nullptr) {
            // A save from other content: the racer stands where it is.
            engine::Log::Warning("FoodTruck: racer " + std::to_string(static_cast<int>(racer.playerID)) +
                                 " is no bot of race " + std::to_string(record.CurrentRaceIndex));
            continue;
        }
        const int expected = bot->GetExpectedScore(s, racer.playerScore, racer.LastUpdatedTimeInSec);
        engine::Log::Info("ScoreUpdate:" + std::to_string(expected) + " " +
                          std::to_string(racer.playerScore));
        // A bot at 30 with an expected 45 moves to 45 and stores s as its last update. When the
        // draw is no higher, the old second stays, so the next update draws again.
        if (expected > racer.playerScore) {
            racer.playerScore = expected;
            racer.LastUpdatedTimeInSec = s;
        }
        // The bot's score is capped here, but its place on the podium is given by
        // OnPlayerReachedGoal.
        if (racer.playerScore >= race->raceGoal) racer.playerScore = race->raceGoal;
    }
    SavePlayerData();
}

void FoodTruckEventHandler::OnPlayerReachedGoal(PlayerID playerID) {
    // Three finishers close the podium, so later arrivals get no place.
    if (static_cast<int>(_foodTruckEventPlayerData.playerNamesByRank.size()) == kPodiumSize) return;
    AddPlayerNameByRank(playerID);
    SavePlayerData();
}

int FoodTruckEventHandler::GetRankAccordingToPlayerName(PlayerID playerID) const {
    if (!IsPlayerParticipateInRace()) return 1;
    const FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    const std::vector<PlayerID>& podium = record.playerNamesByRank;
    auto placed = std::find(podium.begin(), podium.end(), playerID);
    // The podium is asked before the scores, because finishers are all capped at the goal and only
    // their order of arrival tells them apart.
    if (placed != podium.end()) return static_cast<int>(placed - podium.begin()) + 1;
    // Sorting a copy leaves the saved list in its own order, player first. With You 40, Bot1 60
    // and Bot2 40, the ranks are Bot1 1, You 2 and Bot2 3.
    std::vector<PlayerRaceData> sorted = record.playerRaceDataList;
    // Equal scores keep the list's order: the player ahead of bots on the same score.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlayerRaceData& a, const PlayerRaceData& b) {
        return a.playerScore > b.playerScore;
    });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].playerID == playerID) return static_cast<int>(i) + 1;
    // The racer is not in this race; CheckForEndRace turns such a rank away.
    return -1;
}

int FoodTruckEventHandler::GetScoreAccordingToPlayerName(PlayerID playerID) const {
    for (const PlayerRaceData& racer : _foodTruckEventPlayerData.playerRaceDataList)
        if (racer.playerID == playerID) return racer.playerScore;
    return 0;
}

void FoodTruckEventHandler::CheckForEndRace() {
    const std::vector<PlayerID>& podium = _foodTruckEventPlayerData.playerNamesByRank;
    // A placed player is paid even if the window has closed, as this is tested first. The race
    // itself stays open until the claim in the rank view ends it.
    if (std::find(podium.begin(), podium.end(), PlayerID::You) != podium.end()) {
        const int rank = GetRankAccordingToPlayerName(PlayerID::You);
        const RaceData* race = CurrentRaceData();
        const std::vector<RewardData>* rewards = race != nullptr ? race->GetRewardsByRank(rank) : nullptr;
        FoodTruckRankView* view = RankView();
        if (rank < 1 || rank > kPodiumSize || view == nullptr) return;
        // The callback carries its own copy of the rewards, so the later claim does not depend on
        // a pointer into the race content.
        const std::vector<RewardData> pay = rewards != nullptr ? *rewards : std::vector<RewardData>{};
        engine::Weak<FoodTruckEventHandler> weak(this);
        view->RegisterTapToClaimAction([weak, rank, pay] {
            if (FoodTruckEventHandler* handler = weak.Get()) handler->ClaimRaceRewards(rank, pay);
        });
        view->SetView(rank, pay);
        view->ShowViewInQueue();
        return;
    }
    if (CanEventStop() || static_cast<int>(podium.size()) == kPodiumSize) {
        // Must come before EndRace, which raises the race index. A first race lost is then seen
        // with index 0 and gets the fail text; after EndRace the index would be 1 and count as a
        // win.
        ShowEventEndPopup();
        EndRace();
    }
}

void FoodTruckEventHandler::ClaimRaceRewards(int rank, const std::vector<RewardData>& rewards) {
    // Only a race still run pays: a second claim of one finish finds it ended.
    if (!IsPlayerParticipateInRace()) return;
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, false);
    // The index counts from 0, so the first race is reported as 1. Reported before EndRace, which
    // moves the index on.
    FeaturesAnalytics::Food_Truck_Race_Completed(_foodTruckEventPlayerData.CurrentRaceIndex + 1, rank);
    EndRace();
    if (GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance())
        if (CharacterGiftView* gifts = layout->characterGiftView.Get()) gifts->SetView();
}

void FoodTruckEventHandler::EndRace() {
    // Only a running race ends: the end check may run several times per opening.
    if (!IsPlayerParticipateInRace()) return;
    ListenToEnergy(false);
    HideIfShown(RaceView());
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    // The index is raised first and the race's data cleared after it, then all is saved together,
    // so the record on disk moves to the next race in one step.
    record.CurrentRaceIndex += 1;
    record.RaceStartTime = engine::DateTime{};
    record.playerRaceDataList.clear();
    record.playerNamesByRank.clear();
    SavePlayerData();
    if (IsBoardOpen())
        if (FoodTruckEventProgressCoreButton* button = ProgressButton()) button->HideView();
    // CurrentRaceData now looks at the next race. If there is none, or the event or its window is
    // over, the event closes; otherwise ShowEventPopup offers the next race.
    if (record.isEventEnd || CurrentRaceData() == nullptr || CanEventStop()) {
        ShowEventEndPopup();
        return;
    }
    ShowEventPopup();
}

void FoodTruckEventHandler::ShowEventEndPopup() {
    const FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    // Several paths lead here for one event, such as EndRace after a lost race. The end flag set
    // by EndEvent lets only the first of them through.
    if (!record.isEventStart || record.isEventEnd) return;
    EndEvent();
    if (FoodTruckEndPopup* popup = EndPopup()) {
        // The index moves on only when a race is closed, so 0 here means that the player has won
        // none.
        popup->SetView(record.CurrentRaceIndex <= 0);
        QueueWhenPlayable(popup);
    }
}

void FoodTruckEventHandler::EndEvent() {
    FoodTruckEventPlayerData& record = _foodTruckEventPlayerData;
    // The week's races all run: the event ends on a win, which is no loss to report.
    const bool allRun = _foodTruckEventSO != nullptr &&
                        record.CurrentRaceIndex >= static_cast<int>(_foodTruckEventSO->raceDataList.size());
    // The reason is "Time" when the window has closed, else "Bot", as the bots then filled the
    // podium.
    if (!allRun) FeaturesAnalytics::Food_Truck_Race_Lost(CanEventStop() ? "Time" : "Bot");
    record.isEventEnd = true;
    SavePlayerData();
    ListenToEnergy(false);
    if (IsBoardOpen())
        if (FoodTruckEventProgressCoreButton* button = ProgressButton()) button->HideView();
    // Open race views are closed before the caller queues the end popup.
    HideIfShown(RaceView());
    HideIfShown(ParticipatePopup());
    if (FoodTruckEventButton* button = EventButton()) button->HideButton();
}

void FoodTruckEventHandler::ResetEvent() {
    // While the window is open the ended record is kept, so the player cannot run the same week
    // again. Once it is over, a fresh record is saved and Init works out the window anew.
    if (!CanEventStop()) return;
    _foodTruckEventPlayerData = FoodTruckEventPlayerData{};
    SavePlayerData();
    Init();
}

void FoodTruckEventHandler::ListenToEnergy(bool on) {
    // Without this test a second registration could count each spent amount twice.
    if (on == listening_) return;
    TaskEngine* bus = TaskEngine::Instance();
    if (bus == nullptr) {
        // With no bus nothing is registered, so the flag stays false and a later call can try
        // again.
        listening_ = false;
        return;
    }
    if (on) {
        bus->RegisterAction(
            TaskID::EnergySpend, this,
            [weak = engine::Weak<FoodTruckEventHandler>(this)](const BaseTaskTriggerData& trigger) {
                if (FoodTruckEventHandler* handler = weak.Get()) handler->OnEnergyConsumption(trigger);
            });
    } else {
        bus->DeregisterAction(TaskID::EnergySpend, this);
    }
    listening_ = on;
}

}  // namespace game
