#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// Counts a number label from an old value to a new one: the coin, gem and
/// energy counters of the top bar and the reward screens. One is shared
/// through AnimationHandler; its counts stop when its object is switched off.
/// A count whose label is destroyed ends quietly.
class CounterAnimation final : public engine::Behaviour {
public:
    static constexpr float kStepCountSeconds = 0.4f;  // a step count's length, game time

    /// Counts over `seconds` of game time, showing whole numbers. Not
    /// tracked: it is never stopped by a later count.
    void PlayCounterAnimationBasedOnTime(engine::Text& label, int currentValue, int endValue, float seconds);
    /// Stops the tracked count and counts in equal steps per frame that end
    /// after kStepCountSeconds. Equal values end the tracking and write nothing.
    void PlayCounterAnimationBasedOnTimeNew(engine::Text& label, int currentValue, int newValue);
    bool IsAnimating() const { return tracked_.Running(); }

    std::unique_ptr<engine::Component> Clone() const override;

private:
    static engine::Routine TimedCount(engine::Weak<engine::Text> label, int from, int to, float seconds);
    static engine::Routine StepCount(engine::Weak<engine::Text> label, int from, int to);

    engine::RoutineHandle tracked_;
};

}  // namespace game
