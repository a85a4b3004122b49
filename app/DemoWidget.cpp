/*
 * Update advances the swing's phase and DrawnRect turns it into a vertical offset, leaving rect
 * itself unmoved.
 */
#include "app/DemoWidget.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace app {

engine::ScreenRect DemoWidget::DrawnRect() const {
    engine::ScreenRect drawn = rect;
    drawn.y += bobPixels * std::sin(phase_ * 2.0f * engine::kPi);
    return drawn;
}

void DemoWidget::Update() {
    // Also keeps the division below from meeting zero.
    if (bobPixels == 0.0f || bobSeconds <= 0.0f) return;
    phase_ = std::fmod(phase_ + engine::Time::DeltaTime() / bobSeconds, 1.0f);
}

}  // namespace app
