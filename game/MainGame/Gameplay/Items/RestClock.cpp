/*
 * Turns a saved start moment and a length into seconds left, and counts them down in a coroutine
 * on the owner's object. The running count works on left_ alone and does not reread the saved
 * moment, so SetLeft or ResumeFrom has to fill left_ before Start.
 */
#include "game/MainGame/Gameplay/Items/RestClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"

namespace game {

double RestClock::NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

int RestClock::SecondsLeft(double startMoment, int lengthSeconds) {
    const double elapsed = std::max(0.0, std::trunc(NowMoment() - startMoment));
    // Elapsed time is capped before the subtraction and the result before the cast, so it fits an
    // int: a 60-second rest with 5e9 seconds elapsed gives 60 - 4e9, which is raised to -1e9.
    const double left = static_cast<double>(lengthSeconds) - std::min(elapsed, 4.0e9);
    return static_cast<int>(std::max(left, -1.0e9));
}

int RestClock::CutByAd(double& startMoment, int lengthSeconds, int percent) {
    const int cut = static_cast<int>(
        CooldownPrice::AdCut(lengthSeconds, percent, CooldownPrice::AdCutKind::WholeSeconds));
    left_ -= static_cast<float>(cut);
    startMoment -= cut;
    return cut;
}

bool RestClock::ResumeFrom(double startMoment, int lengthSeconds) {
    left_ = static_cast<float>(std::max(0, SecondsLeft(startMoment, lengthSeconds)));
    return left_ > 0.0f;
}

bool RestClock::Start(engine::Behaviour& owner, std::function<void()> onEnd, std::function<void()> onStep,
                      bool endOnNextFrame) {
    if (routine_.Running() || !owner.gameObject().activeInHierarchy()) return false;
    onEnd_ = std::move(onEnd);
    onStep_ = std::move(onStep);
    endOnNextFrame_ = endOnNextFrame;
    routine_ = owner.StartCoroutine(Count());
    return true;
}

// A fraction costs a whole step: 2.5 left runs three seconds, while 0 goes straight to onEnd_.
engine::Routine RestClock::Count() {
    while (left_ > 0.0f) {
        co_await engine::WaitSeconds(1.0);
        left_ -= 1.0f;
        if (onStep_) onStep_();
    }
    if (endOnNextFrame_) co_await engine::NextFrame();
    if (onEnd_) onEnd_();
}

}  // namespace game
