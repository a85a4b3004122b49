#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/Records/PlayerRaceData.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRacePlayerView.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRewardView.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Food Truck race itself: one lane per racer on a scrolling road, the
/// rank markers, the gifts of the three podium places, the goal and the
/// countdown; Let's Go leads to the board. Each opening brings every score
/// up to date, drives the trucks and, once the lanes report, runs the race's
/// end check. The top bar is away while it shows. Queued by the handler,
/// opened at once by the event button and the board's progress button. A
/// view of GameplayUIManager for the whole run.
class FoodTruckRaceView final : public BaseView, public IQueueElement, public IStackElement {
public:
    static constexpr int kReportsBeforeEndCheck = 5;  // the first truck starts of an opening

    engine::Weak<engine::Text> _titleI2;
    engine::Weak<engine::Text> _finalGoalText;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    engine::Weak<EventInfoPopup> _eventInfoPopup;
    engine::Weak<engine::GameObject> _letsGoButton;
    std::vector<engine::Weak<FoodTruckRewardView>> _foodTruckRewardViewList;          // rank r at r - 1
    std::vector<engine::Weak<FoodTruckRacePlayerView>> _foodTruckRacePlayerViewList;  // the lanes
    std::vector<engine::Weak<engine::RectTransform>> rankSpriteList;  // rank markers, r at r - 1
    std::vector<PlayerRaceData> playerRaceDataList;  // run time: the racers handed by the handler

    void SetView(const std::vector<PlayerRaceData>& racers) { playerRaceDataList = racers; }
    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnOpenResponseReceived() override { ShowView(); }
    void OnBackClick() override { OnCloseButtonClick(); }
    /// Counts down to end; there Let's Go hides and the action runs (when given).
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);

    void OnLetsGoButtonClick();
    void OnCloseButtonClick();
    void OnInfoButtonClick();
    void OnGiftClick(int rank);

    /// Builds the view, inactive, under canvas, with its info popup beside it.
    static FoodTruckRaceView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckRaceView>(*this);
    }

private:
    void FillTexts();
    void FillLanes();
    void DriveLanes();
    void PlaceRankMarkers();
    void RefreshButtons();
    void OnReport();

    int reportCount_ = 0;  // reports of the lanes since the opening
};

}  // namespace game
