#include "game/MainGame/EventsPassive/FoodTruck/ImageScroller.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void ImageScroller::OnEnable() {
    isScrolling = true;
    scroll_.Stop();
    scroll_ = StartCoroutine(Scroll());
}

void ImageScroller::OnDisable() {
    isScrolling = false;
    scroll_.Stop();
}

engine::Routine ImageScroller::Scroll() {
    while (isScrolling) {
        if (engine::RawImage* image = _img.Get()) {
            engine::Rect& uv = image->uvRect;
            const float dt = engine::Time::DeltaTime();
            // Kept within one repeat: the texture wraps, and small numbers keep their precision.
            uv.x = std::fmod(uv.x + _x * dt, 1.0f);
            uv.y = std::fmod(uv.y + _y * dt, 1.0f);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
