#include "game/MainGame/FX/CounterAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace game {

std::unique_ptr<engine::Component> CounterAnimation::Clone() const {
    std::unique_ptr<CounterAnimation> copy = std::make_unique<CounterAnimation>(*this);
    copy->tracked_ = {};
    return copy;
}

void CounterAnimation::PlayCounterAnimationBasedOnTime(engine::Text& label, int currentValue, int endValue,
                                                       float seconds) {
    StartCoroutine(TimedCount(engine::Weak<engine::Text>(label), currentValue, endValue, seconds));
}

void CounterAnimation::PlayCounterAnimationBasedOnTimeNew(engine::Text& label, int currentValue,
                                                          int newValue) {
    tracked_.Stop();
    tracked_ = {};
    if (currentValue == newValue) return;
    tracked_ = StartCoroutine(StepCount(engine::Weak<engine::Text>(label), currentValue, newValue));
}

engine::Routine CounterAnimation::TimedCount(engine::Weak<engine::Text> label, int from, int to,
                                             float seconds) {
    double t = 0.0;
    while (engine::Text* text = label.Get()) {
        t = seconds > 0.0f ? t + engine::Time::DeltaTime() / seconds : 1.0;
        double shown = from + (static_cast<double>(to) - from) * std::clamp(t, 0.0, 1.0);
        text->SetText(std::to_string(static_cast<long long>(shown)));  // the fraction dropped
        co_await engine::NextFrame();
        if (t >= 1.0) break;
    }
}

engine::Routine CounterAnimation::StepCount(engine::Weak<engine::Text> label, int from, int to) {
    bool up = to > from;
    // Frame time is a binary fraction, so an exact ratio such as 3 may come
    // out a hair above or below it; the tolerance keeps it at 3 before rounding.
    constexpr double kTolerance = 1e-6;
    long long step = 0;
    while (true) {
        double exact = (static_cast<double>(to) - from) * engine::Time::DeltaTime() / kStepCountSeconds;
        step = static_cast<long long>(up ? std::ceil(exact - kTolerance) : std::floor(exact + kTolerance));
        if (step != 0) break;
        // A stopped clock gives no step; wait for time to move rather than never ending.
        co_await engine::NextFrame();
    }
    long long shown = from;
    while (shown != to) {
        shown = up ? std::min<long long>(shown + step, to) : std::max<long long>(shown + step, to);
        engine::Text* text = label.Get();
        if (text == nullptr) co_return;
        text->SetText(std::to_string(shown));
        if (shown == to) break;
        co_await engine::NextFrame();
    }
}

}  // namespace game
