/*
 * Scales the object by half a sine wave per period, working from the scale saved on enable, so
 * swells do not add up.
 */
#include "game/MainGame/UI/Gameplay/ButtonPulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void ButtonPulse::OnEnable() {
    restScale_ = transform().localScale();
    phase_ = 0.0f;
}

void ButtonPulse::OnDisable() {
    transform().SetLocalScale(restScale_);
}

void ButtonPulse::Update() {
    if (periodSeconds <= 0.0f) return;
    phase_ = std::fmod(phase_ + engine::Time::DeltaTime() / periodSeconds, 1.0f);
    // Phase 0, 0.5 and 1 give sines 0, 1 and 0, so amplitude 0.08 peaks at 1.08.
    const float swell = 1.0f + amplitude * std::sin(phase_ * engine::kPi);
    transform().SetLocalScale({restScale_.x * swell, restScale_.y * swell, restScale_.z});
}

}  // namespace game
