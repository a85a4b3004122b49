#include "game/MainGame/UI/Timer.h"

#include <algorithm>

namespace game {

void Timer::ShowTimer() {
    isOn_ = true;
    if (engine::GameObject* object = clock.Get()) object->SetActive(true);
    ActiveCommonEnergyFx(false);
}

void Timer::UpdateValue(float fraction) {
    fill_ = std::clamp(fraction, 0.0f, 1.0f);
    // The drawn stand-in shrinks the ring with the time left.
    if (engine::GameObject* object = clock.Get()) {
        float scale = 0.35f + 0.65f * fill_;
        object->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void Timer::HideTimer(std::function<void(bool)> onHidden) {
    if (onHidden) onHidden(true);
    isOn_ = false;
    if (engine::GameObject* object = clock.Get()) object->SetActive(false);
    ActiveCommonEnergyFx(true);
}

void Timer::ActiveCommonEnergyFx(bool show) {
    if (engine::GameObject* object = readyFx.Get()) object->SetActive(show);
}

}  // namespace game
