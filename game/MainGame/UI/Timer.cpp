/*
 * Shows a small clock whose size follows a fill value, and reports once when it goes away.
 * HideTimer and HideTimerFx both end in Finish, at once or when the cool-down effect calls back.
 * ForceStopTimer takes another way out: it runs no action and leaves the energy object as it is.
 */
#include "game/MainGame/UI/Timer.h"

#include <algorithm>

#include "game/MainGame/FX/CommonEnergyAnimation.h"
#include "game/MainGame/FX/CoolDownTimerEffect.h"
#include "game/MainGame/FX/Materials/MaterialFill.h"

namespace game {

void Timer::ShowTimer() {
    isOn_ = true;
    if (engine::GameObject* object = clock.Get()) object->SetActive(true);
    ActiveCommonEnergyFx(false);
}

void Timer::UpdateValue(float amount) {
    fill_ = std::clamp(amount, 0.0f, 1.0f);
    // The clock is drawn as a mark that shrinks with the time left, from its authored size.
    if (engine::GameObject* object = clock.Get()) {
        // Read once, before the first scaling; read again later, an already shrunken size would
        // count as full and the clock would shrink further with each update.
        if (!fullScaleKnown_) {
            fullScale_ = object->transform().localScale();
            fullScaleKnown_ = true;
        }
        // An empty fill still leaves 0.35 of the size, half a fill gives 0.675 and a full one
        // gives 1.
        float scale = 0.35f + 0.65f * fill_;
        object->transform().SetLocalScale({fullScale_.x * scale, fullScale_.y * scale, fullScale_.z});
        // A clock drawn by its material shows the fill too.
        if (MaterialFill* material = object->GetComponent<MaterialFill>()) material->fill = fill_;
    }
}

void Timer::HideTimer(std::function<void(bool)> onTimerHideAction) {
    _onTimerHideAction = std::move(onTimerHideAction);
    CoolDownTimerEffect* effect = _coolDownTimerEffect.Get();
    engine::GameObject* object = clock.Get();
    if (effect == nullptr || object == nullptr || !object->activeInHierarchy()) {
        Finish();
        return;
    }
    effect->PlayTimerAnimation(
        [weak = engine::Weak<Timer>(this)] {
            if (Timer* timer = weak.Get()) timer->Finish();
        },
        nullptr);
}

void Timer::HideTimerFx() {
    Finish();
}

void Timer::Finish() {
    // Moved out before the call, so it runs once and an action that itself calls HideTimer does
    // not have its new action wiped here.
    std::function<void(bool)> action = std::move(_onTimerHideAction);
    _onTimerHideAction = nullptr;
    if (action) action(true);
    isOn_ = false;
    if (engine::GameObject* object = clock.Get()) object->SetActive(false);
    ActiveCommonEnergyFx(true);
}

void Timer::ForceStopTimer() {
    isOn_ = false;
    if (engine::GameObject* object = clock.Get()) object->SetActive(false);
    if (CoolDownTimerEffect* effect = _coolDownTimerEffect.Get()) effect->ResetTransform();
}

void Timer::ActiveCommonEnergyFx(bool state) {
    if (CommonEnergyAnimation* energy = _energyAnimation.Get()) energy->gameObject().SetActive(state);
}

}  // namespace game
