#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// A countdown label: once a second of game time it writes the time left
/// until an end moment of the game clock ("2h 3m"), and runs the end action
/// when that moment comes. The tick runs on the shared CoroutineRunner, so
/// StartTimer works while the clock's object is still off; the clock stops it
/// while it is disabled or the app is paused and restarts it when it comes
/// back, reading the time left anew from the end moment. On the label's
/// object, owned by the screen that shows it.
class RemainingTimerClock final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> _timerText;

    /// Keeps the end moment (CustomTime::Now's clock) and the action (may be
    /// empty), and starts ticking unless a tick already runs.
    void StartTimer(engine::DateTime endTime, std::function<void()> endAction);
    void ForceStartTimer();  // stops the tick and starts it again
    void StopTimer();        // stops the tick; the end moment is kept
    void SetTimerText(const std::string& text);
    /// The time left now, as the label shows it.
    std::string GetFormattedTime() const;

    bool IsTicking() const { return timer_.Running(); }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartRoutine();
    /// Static: it runs on the runner and must not touch a destroyed clock.
    static engine::Routine Tick(engine::Weak<RemainingTimerClock> clock);

    std::function<void()> _endAction;
    engine::DateTime _endTime;
    bool armed_ = false;  // an end moment was given and its action has not run
    engine::RoutineHandle timer_;
};

}  // namespace game
