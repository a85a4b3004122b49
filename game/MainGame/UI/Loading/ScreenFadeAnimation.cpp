#include "game/MainGame/UI/Loading/ScreenFadeAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void ScreenFadeAnimation::InitAnimationState() {
    if (engine::CanvasGroup* cover = group.Get()) {
        cover->alpha = 0.0f;
        cover->blocksRaycasts = true;  // nothing is tapped through a screen about to change
    }
}

engine::Routine ScreenFadeAnimation::DoShowFx(std::function<void()> onShown) {
    co_await Fade(0.0f, 1.0f, inSeconds);
    if (onShown) onShown();
}

engine::Routine ScreenFadeAnimation::DoHideFx(std::function<void()> onHidden) {
    // The next screen takes taps as soon as it starts to show.
    if (engine::CanvasGroup* cover = group.Get()) cover->blocksRaycasts = false;
    co_await Fade(1.0f, 0.0f, outSeconds);
    if (onHidden) onHidden();
}

engine::Routine ScreenFadeAnimation::Fade(float from, float to, float seconds) {
    engine::CanvasGroup* cover = group.Get();
    if (cover == nullptr) co_return;
    cover->alpha = from;
    for (float t = 0.0f; seconds > 0.0f && t < 1.0f;) {
        co_await engine::NextFrame();
        t = std::min(1.0f, t + engine::Time::UnscaledDeltaTime() / seconds);
        cover = group.Get();
        if (cover == nullptr) co_return;
        // Eased, so neither screen lingers half-seen.
        cover->alpha = from + (to - from) * (t * t * (3.0f - 2.0f * t));
    }
    if ((cover = group.Get()) != nullptr) cover->alpha = to;
}

}  // namespace game
