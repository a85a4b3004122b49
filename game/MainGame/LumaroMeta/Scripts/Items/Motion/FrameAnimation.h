#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// A flip-book: shows its sprites one after another at `speed` frames per
/// second, from the first frame on, wrapping after the last. A decoration of
/// story content.
class FrameAnimation final : public engine::Behaviour {
public:
    std::vector<engine::SpritePtr> sprites;
    engine::Weak<engine::SpriteRenderer> animationSprite;
    float speed = 1.0f;  // frames per second
    float time = 1.0f;   // 0..1 towards the next frame; starts full so the first shows at once
    int currentIndex = 0;

protected:
    void Update() override;
};

}  // namespace game
