#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/Widgets/FillBar.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The Food Truck race's widget in the board's side strip: the player's
/// score with the pending energy against the race's goal, the rank badge and
/// the countdown to the window's end; it glows once the goal is reached and
/// a tap opens the race view. The handler fills and shows it on every board
/// entry while the player races. Made with the board; dies with it.
class FoodTruckEventProgressCoreButton final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> _progressText;
    engine::Weak<FillBar> _progressFillBar;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    std::string _fullAnimationName = "Full";
    std::string _defaultAnimationName = "Idle";
    engine::Weak<engine::Animator> _animator;                      // may be empty
    std::vector<engine::Weak<engine::GameObject>> rankSpriteList;  // badge of rank r at r - 1
    engine::Weak<CoreLayoutElement> layoutElement;                 // grows it in and out of the strip

    void SetProgress(int score, int goal, int rank);
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);
    void ShowView();
    void HideView();
    void RegisterProgressViewClickAction(std::function<void()> action) {
        _progressViewClickAction = std::move(action);
    }
    void OnProgressViewClick();

    /// Builds the widget, hidden, in the board's side strip.
    static FoodTruckEventProgressCoreButton& Template(engine::RectTransform& sideStrip);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckEventProgressCoreButton>(*this);
    }

private:
    std::function<void()> _progressViewClickAction;  // set by the handler at each board entry
};

}  // namespace game
