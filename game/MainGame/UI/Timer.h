#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace game {

class CommonEnergyAnimation;
class CoolDownTimerEffect;

/// The small clock drawn over a board item (a bubble's life, a chest's
/// opening, a source's recharge): shown or hidden, with a fill from 0 to 1.
/// At its end it may play its cool-down effect and then bring the item's
/// energy pulse into view. Lives on the item's object, set up by the item's
/// template; the item drives it.
class Timer final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject>
        clock;  // the clock's object (its fill is drawn by its scale); set by the template
    engine::Weak<CoolDownTimerEffect> _coolDownTimerEffect;  // may be none
    engine::Weak<CommonEnergyAnimation> _energyAnimation;    // may be none
    std::function<void(bool)> _onTimerHideAction;

    void ShowTimer();
    /// The clock's fill, clamped to 0..1.
    void UpdateValue(float amount);
    /// Plays the cool-down effect when there is one, then hides the clock,
    /// runs onTimerHideAction (may be empty) with true and shows the energy pulse.
    void HideTimer(std::function<void(bool)> onTimerHideAction = nullptr);
    /// The end of HideTimer without the effect.
    void HideTimerFx();
    /// Hides the clock and puts the cool-down effect's clock back where it began.
    void ForceStopTimer();
    void ActiveCommonEnergyFx(bool state);
    bool IsTimerOn() const { return isOn_; }
    float Fill() const { return fill_; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Timer>(*this); }

private:
    void Finish();

    bool isOn_ = false;
    float fill_ = 1.0f;
    engine::Vector3 fullScale_{1.0f, 1.0f, 1.0f};  // the clock's scale at a full fill
    bool fullScaleKnown_ = false;
};

}  // namespace game
