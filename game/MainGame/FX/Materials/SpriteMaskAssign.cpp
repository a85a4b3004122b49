/*
 * Copies the sprite once per call, so a later sprite change needs another enable to show.
 */
#include "game/MainGame/FX/Materials/SpriteMaskAssign.h"

namespace game {

void SpriteMaskAssign::Assign() {
    engine::SpriteMask* mask = spriteMask.Get();
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (isAssign && mask != nullptr && renderer != nullptr) mask->sprite = renderer->sprite;
}

}  // namespace game
