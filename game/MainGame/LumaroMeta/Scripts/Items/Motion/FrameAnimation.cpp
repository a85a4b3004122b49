/*
 * Accumulates scaled frame time and shows the next sprite once it reaches 1.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/FrameAnimation.h"

#include "engine/core/Time.h"

namespace game {

void FrameAnimation::Update() {
    time += speed * engine::Time::DeltaTime();
    // Leaving on an empty list also keeps the modulo below from dividing by zero.
    if (time < 1.0f || sprites.empty()) return;
    if (engine::SpriteRenderer* renderer = animationSprite.Get()) renderer->sprite = sprites[currentIndex];
    time = 0.0f;
    currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
}

}  // namespace game
