/*
 * Runs a countdown as a coroutine that compares the end moment with the game clock, rewrites the
 * label and waits a second. The end moment, the action and armed_ outlive a stopped tick, so
 * OnEnable and the return from a pause can resume from them. Stopping leaves armed_ set; only
 * expiry clears it.
 */
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

#include <utility>

#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"

namespace game {

std::unique_ptr<engine::Component> RemainingTimerClock::Clone() const {
    std::unique_ptr<RemainingTimerClock> copy = std::make_unique<RemainingTimerClock>(*this);
    // A copied handle would refer to the original's tick, and stopping the copy could stop that
    // one. armed_ is copied, so the copy starts its own tick when enabled.
    copy->timer_ = {};
    return copy;
}

void RemainingTimerClock::StartTimer(engine::DateTime endTime, std::function<void()> endAction) {
    _endTime = endTime;
    _endAction = std::move(endAction);
    armed_ = true;
    // A running tick reads the new end moment on its next pass, so no second one is needed.
    if (!timer_.Running()) StartRoutine();
}

void RemainingTimerClock::ForceStartTimer() {
    StopTimer();
    armed_ = true;
    StartRoutine();
}

void RemainingTimerClock::StopTimer() {
    CoroutineRunner::StopCoroutine(timer_);
}

void RemainingTimerClock::SetTimerText(const std::string& text) {
    if (engine::Text* label = _timerText.Get()) label->SetText(text);
}

std::string RemainingTimerClock::GetFormattedTime() const {
    return TimeExtensions::GetFormattedTime(_endTime - CustomTime::Now());
}

void RemainingTimerClock::OnEnable() {
    if (armed_ && !timer_.Running()) StartRoutine();
}

void RemainingTimerClock::OnDisable() {
    StopTimer();
}

void RemainingTimerClock::OnDestroy() {
    StopTimer();
}

void RemainingTimerClock::OnApplicationPause(bool paused) {
    if (paused) {
        StopTimer();
    } else if (armed_ && !timer_.Running()) {
        StartRoutine();
    }
}

void RemainingTimerClock::StartRoutine() {
    timer_ = CoroutineRunner::StartCoroutine(Tick(engine::Weak<RemainingTimerClock>(this)));
}

engine::Routine RemainingTimerClock::Tick(engine::Weak<RemainingTimerClock> clock) {
    while (true) {
        // Looked up again after each wait, since the clock may have been destroyed meanwhile.
        RemainingTimerClock* self = clock.Get();
        if (self == nullptr) co_return;
        if (self->_endTime <= CustomTime::Now()) break;
        self->SetTimerText(self->GetFormattedTime());
        co_await engine::WaitSeconds(1.0);
    }
    RemainingTimerClock* self = clock.Get();
    if (self == nullptr) co_return;
    // Cleared before the action runs, so that a StartTimer inside it finds no running tick and
    // starts one.
    self->armed_ = false;
    self->timer_ = {};
    // A copy: the action may start a new timer on this clock.
    std::function<void()> endAction = self->_endAction;
    if (endAction) endAction();
}

}  // namespace game
