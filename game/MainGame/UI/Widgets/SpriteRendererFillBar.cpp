/*
 * Writes the given width straight into the sprite's size, without clamping it.
 */
#include "game/MainGame/UI/Widgets/SpriteRendererFillBar.h"

namespace game {

void SpriteRendererFillBar::SetFillBar(float fill) {
    engine::SpriteRenderer* bar = fillBar.Get();
    if (bar == nullptr) return;
    bar->size.x = fill;
}

}  // namespace game
