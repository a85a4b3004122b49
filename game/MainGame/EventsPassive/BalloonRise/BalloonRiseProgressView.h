#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/RewardTargetLocation.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// Balloon Rise's widget in the board's side strip: the points toward the
/// next milestone with its rewards, the countdown to the run's end, and a Go
/// mark once the milestone is reached; collected balloons' tokens fly to it
/// and a tap opens the event popup. Made with the board; dies with it.
class BalloonRiseProgressView final : public engine::Behaviour {
public:
    engine::Weak<RewardTargetLocation> rewardTargetLocation;  // where the tokens land; set by the template
    engine::Weak<engine::Text> _progressText;
    engine::Weak<engine::Image> _progressFillBar;  // a horizontal fill
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    engine::Weak<engine::GameObject> _goButton;
    engine::Weak<engine::GameObject> _glowImageGO;
    std::vector<engine::Weak<RewardItemView>> rewardViews;  // the next milestone's rewards
    engine::Weak<CoreLayoutElement> layoutElement;          // grows it in and out of the strip

    void ShowView();  // fills it, starts the countdown and grows it in
    void HideView();
    void UpdateView();
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);
    void OnProgressBarClick();  // opens the event popup

    /// Builds the widget, hidden, in the board's side strip and hands it to the layout.
    static BalloonRiseProgressView& Template(engine::RectTransform& sideStrip);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BalloonRiseProgressView>(*this);
    }
};

}  // namespace game
