/*
 * Runs one opening of the race window, from filling it to closing it. ShowView fills the texts and
 * lanes, asks the handler to update the scores, and then DriveLanes reads the new scores and sends
 * the trucks off. The lanes answer through OnReport, whose count decides when the race's end is
 * checked. The steps look the handler up afresh and cope with null, either with zeros or by doing
 * nothing. HideView gives the top bar back and restarts the clock without an end action.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRaceView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventButton.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventProgressCoreButton.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Gives the handler only while it has a current race, so ShowView asks for no score update between
// races.
FoodTruckEventHandler* Event() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    return event != nullptr && event->CurrentRaceData() != nullptr ? event : nullptr;
}

}  // namespace

// The order matters: the lanes get the racers as they stood before UpdatePlayersScore, and the
// drive gets the scores as they stand after it. Markers and buttons come last because they read
// the updated ranks.
void FoodTruckRaceView::ShowView() {
    TopBar::ShowGameplayTopBar(false);
    FillTexts();
    FillLanes();
    if (IsActive()) return;  // open already: the texts and lanes only
    FoodTruckEventHandler* event = Event();
    if (event != nullptr) event->UpdatePlayersScore();
    BaseView::ShowView();
    DriveLanes();
    PlaceRankMarkers();
    RefreshButtons();
}

void FoodTruckRaceView::FillTexts() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    // The index counts from 0 and the title from 1, so index 2 reads "Shopping Spree - 3". Without
    // a handler the title ends in 1.
    const int index = event != nullptr ? event->CurrentRaceIndex() : 0;
    if (engine::Text* title = _titleI2.Get()) title->SetText("Shopping Spree - " + std::to_string(index + 1));
    const RaceData* race = event != nullptr ? event->CurrentRaceData() : nullptr;
    if (engine::Text* goal = _finalGoalText.Get())
        goal->SetText(std::to_string(race != nullptr ? race->raceGoal : 0));
    for (std::size_t i = 0; i < _foodTruckRewardViewList.size(); ++i) {
        FoodTruckRewardView* tooltip = _foodTruckRewardViewList[i].Get();
        if (tooltip == nullptr) continue;
        // Slot i holds rank i + 1. A rank without rewards is handed an empty list instead of being
        // skipped, so its tooltip isn't left with an earlier race's rewards.
        const std::vector<RewardData>* rewards =
            race != nullptr ? race->GetRewardsByRank(static_cast<int>(i) + 1) : nullptr;
        tooltip->SetView(rewards != nullptr ? *rewards : std::vector<RewardData>{});
    }
    if (engine::GameObject* letsGo = _letsGoButton.Get())
        letsGo->SetActive(event != nullptr && !event->CanEventStop());
}

void FoodTruckRaceView::FillLanes() {
    // The handler's list is the live one: a view handed an older copy shows the last saved scores.
    if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance())
        playerRaceDataList = event->PlayerData().playerRaceDataList;
    // With three racers, lanes 0 to 2 are filled and shown while 3 and 4 are hidden. An empty list
    // is the exception: no lane is filled, yet they all stay visible.
    for (std::size_t i = 0; i < _foodTruckRacePlayerViewList.size(); ++i) {
        FoodTruckRacePlayerView* lane = _foodTruckRacePlayerViewList[i].Get();
        if (lane == nullptr) continue;
        if (i < playerRaceDataList.size()) lane->SetView(playerRaceDataList[i]);
        // A race of fewer racers leaves its last lanes empty, and they stay out of sight.
        lane->gameObject().SetActive(i < playerRaceDataList.size() || playerRaceDataList.empty());
    }
}

void FoodTruckRaceView::DriveLanes() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    const RaceData* race = event != nullptr ? event->CurrentRaceData() : nullptr;
    const int goal = race != nullptr ? race->raceGoal : 0;
    // Cleared before the first UpdateScore, so a report that comes in during the loop already
    // counts for this opening.
    reportCount_ = 0;
    // Reports can arrive after the view is gone; the weak handle then turns them into no-ops.
    engine::Weak<FoodTruckRaceView> weak(this);
    for (const engine::Weak<FoodTruckRacePlayerView>& entry : _foodTruckRacePlayerViewList) {
        FoodTruckRacePlayerView* lane = entry.Get();
        if (lane == nullptr) continue;
        const int score = event != nullptr ? event->GetScoreAccordingToPlayerName(lane->playerID) : 0;
        lane->UpdateScore(score, goal, [weak] {
            if (FoodTruckRaceView* view = weak.Get()) view->OnReport();
        });
    }
}

// Takes only x from the lane, so a marker keeps its own height. The two local positions can be
// mixed because Template puts lanes and markers under the same panel. A rank outside the marker
// list is skipped before rank - 1 is used as an index.
void FoodTruckRaceView::PlaceRankMarkers() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    if (event == nullptr) return;
    for (const engine::Weak<FoodTruckRacePlayerView>& entry : _foodTruckRacePlayerViewList) {
        FoodTruckRacePlayerView* lane = entry.Get();
        if (lane == nullptr) continue;
        const int rank = event->GetRankAccordingToPlayerName(lane->playerID);
        if (rank < 1 || rank > static_cast<int>(rankSpriteList.size())) continue;
        engine::RectTransform* marker = rankSpriteList[static_cast<std::size_t>(rank - 1)].Get();
        if (marker == nullptr) continue;
        marker->gameObject().SetActive(true);
        engine::Vector3 at = marker->transform().localPosition();
        at.x = lane->transform().localPosition().x;
        marker->transform().SetLocalPosition(at);
    }
}

// The event button is refreshed wherever the view was opened. The progress button is touched only
// during core gameplay, and only with a race whose goal it can show.
void FoodTruckRaceView::RefreshButtons() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    if (event == nullptr) return;
    if (FoodTruckEventButton* button = FoodTruckEventHandler::EventButton()) button->ShowButton();
    if (!GameManager::IsCoreGameplayActive()) return;
    FoodTruckEventProgressCoreButton* progress = FoodTruckEventHandler::ProgressButton();
    const RaceData* race = event->CurrentRaceData();
    if (progress == nullptr || race == nullptr) return;
    progress->SetProgress(event->GetScoreAccordingToPlayerName(PlayerID::You), race->raceGoal,
                          event->GetRankAccordingToPlayerName(PlayerID::You));
    progress->ShowView();
}

// Five lanes reporting at start and stop give ten reports: the first four are only counted, and
// the fifth to the tenth each restart the clock and check the end.
void FoodTruckRaceView::OnReport() {
    reportCount_ += 1;
    if (reportCount_ < kReportsBeforeEndCheck) return;
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    if (event == nullptr) return;
    // Looks the handler up when the time runs out, so the clock holds no pointer that could have
    // gone stale.
    auto check = [] {
        if (FoodTruckEventHandler* later = FoodTruckEventHandler::Instance()) later->CheckForEndRace();
    };
    if (RemainingTimerClock* clock = _remainingTimerClock.Get())
        clock->StartTimer(event->EventEndTime, check);
    event->CheckForEndRace();
}

// The clock is started again for the same end with an empty action in place of OnReport's check.
// Tooltips are closed too, so that the next opening doesn't begin with a gift still open.
void FoodTruckRaceView::HideView(std::function<void()> onHidden) {
    TopBar::ShowGameplayTopBar(true);
    if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance())
        if (RemainingTimerClock* clock = _remainingTimerClock.Get())
            clock->StartTimer(event->EventEndTime, {});
    for (const engine::Weak<FoodTruckRewardView>& entry : _foodTruckRewardViewList)
        if (FoodTruckRewardView* tooltip = entry.Get()) tooltip->HideRewardView();
    BaseView::HideView(std::move(onHidden));
}

// Without a clock nothing is scheduled and endAction is dropped. Otherwise endAction doesn't
// depend on the view: only the hiding of Let's Go is skipped when the view is gone.
void FoodTruckRaceView::SetRemainingTimer(engine::DateTime end, std::function<void()> endAction) {
    RemainingTimerClock* clock = _remainingTimerClock.Get();
    if (clock == nullptr) return;
    engine::Weak<FoodTruckRaceView> weak(this);
    clock->StartTimer(end, [weak, endAction = std::move(endAction)] {
        if (FoodTruckRaceView* view = weak.Get())
            if (engine::GameObject* letsGo = view->_letsGoButton.Get()) letsGo->SetActive(false);
        if (endAction) endAction();
    });
}

// Outside core gameplay this starts it, with its music and the click sound. During core gameplay
// it only closes the view.
void FoodTruckRaceView::OnLetsGoButtonClick() {
    if (!IsActive()) return;
    if (!GameManager::IsCoreGameplayActive()) {
        if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
        if (SoundHandler* sound = SoundHandler::Instance()) {
            sound->PlayCoreBackgroundMusic();
            sound->PlaySound(SoundType::ButtonClick);
        }
    }
    HideView();
}

// Back presses arrive here too, through OnBackClick.
void FoodTruckRaceView::OnCloseButtonClick() {
    if (!IsActive()) return;
    if (GameManager::IsCoreGameplayActive())
        if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance()) event->OnCoreGamePlayStart();
    HideView();
}

void FoodTruckRaceView::OnInfoButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (EventInfoPopup* info = _eventInfoPopup.Get()) info->ShowView();
}

// Keeps one tooltip open at a time: rank 2 shows index 1 and hides 0 and 2. A rank out of range
// returns first and leaves an open tooltip as it was.
void FoodTruckRaceView::OnGiftClick(int rank) {
    if (rank < 1 || rank > static_cast<int>(_foodTruckRewardViewList.size())) return;
    for (std::size_t i = 0; i < _foodTruckRewardViewList.size(); ++i)
        if (FoodTruckRewardView* tooltip = _foodTruckRewardViewList[i].Get()) {
            if (static_cast<int>(i) == rank - 1) {
                tooltip->ShowRewardView();
            } else {
                tooltip->HideRewardView();
            }
        }
}

}  // namespace game
