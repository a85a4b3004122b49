#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/BalloonRise/MileStoneView.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UI/Widgets/ScrollRectEnsureVisible.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Balloon Rise popup: the column of milestones, highest on top, the
/// animal that climbs with the score, the countdown and the Go button to the
/// board. Each plain opening moves the pending points into the track with a
/// fill animation and pays every milestone passed through the common reward
/// view; the end view (the run's time over, or the last milestone reached)
/// hides Go and ends the run once claimed. Opens through the popup queue, on
/// the back stack; every button and the back key wait while the fill runs.
/// A view of GameplayUIManager for the whole run; it saves nothing itself.
class BalloonRisePopup final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr float kFillSpeed = 0.5f;  // fill units per second: a whole row in 2 s

    engine::Weak<engine::Text> _dialogText;
    engine::Weak<engine::GameObject> _dialogParent;  // the speech bubble, scaled in and out
    engine::Weak<engine::GameObject> scoreTextParent;
    engine::Weak<engine::Text> scoreText;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    std::vector<engine::Weak<MileStoneView>> _mileStoneViewList;  // top to bottom
    engine::Weak<EventInfoPopup> _balloonRiseEventInfoPopup;
    engine::Weak<engine::GameObject> animalObjectParent;
    engine::Weak<engine::SkeletonGraphic> animalObject;  // idleSitting, idleFlying, flying
    engine::Weak<ScrollRectEnsureVisible> scrollRectEnsureVisible;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Weak<engine::GameObject> _goButton;

    bool canAnimalSit = true;
    bool isEndViewSet = false;
    bool isAnimationRunning = false;
    bool isEventEndPopupToShown = false;

    void SetView();  // fills the popup for the current state
    void ShowView() override;
    void OnOpenResponseReceived() override;
    void ShowEventEndPopup() { isEventEndPopupToShown = true; }
    void ResetView();

    void OnCloseButtonClick();
    void OnBackClick() override;
    void OnInfoButtonClick();
    void OnGoButtonClick();

    /// Builds the popup, inactive, under canvas with its info popup beside it.
    static BalloonRisePopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BalloonRisePopup>(*this);
    }

protected:
    void OnDisable() override;

private:
    MileStoneView* RowOf(int milestoneId) const;
    void PlaceScoreUnder(MileStoneView& row);
    void SetScore(int score, int value);
    void SetAnimal(const std::string& animation);
    void SetRestingAnimal();
    void FollowScore();
    void SetDialog();
    void ShowEndView();
    void PlainShow();
    void OnClaimAnimationDone();
    engine::Routine ScrollAndPlace();
    engine::Routine ClaimAnimation();
    engine::Routine FillAnimation(engine::Weak<MileStoneView> row, float endFill, int lastScore,
                                  int targetScore);
    engine::Routine Bubble();

    int newTotal_ = 0;  // progress plus pending, noted at the opening
    int nextId_ = 1;    // the next milestone's level, noted at the opening
    bool onScreen_ = false;
    std::string animalAnimation_;
};

}  // namespace game
