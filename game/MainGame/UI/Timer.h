#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

/// The countdown clock drawn over a board item (a bubble's life, a source's
/// recharge): shown or hidden, with a radial fill from 0 to 1. Lives on the
/// item's object, set up by the item's template; the item drives it.
class Timer final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> clock;    // the clock's object; set by the template
    engine::Weak<engine::GameObject> readyFx;  // the item's ready effect, may be none

    void ShowTimer();
    /// Sets the radial fill, clamped to 0..1.
    void UpdateValue(float fraction);
    /// Hides the clock and shows the ready effect; onHidden (may be empty) hears true.
    void HideTimer(std::function<void(bool)> onHidden = nullptr);
    void HideTimerFx() { HideTimer(); }
    void ActiveCommonEnergyFx(bool show);
    bool IsTimerOn() const { return isOn_; }
    float Fill() const { return fill_; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Timer>(*this); }

private:
    bool isOn_ = false;
    float fill_ = 1.0f;
};

}  // namespace game
