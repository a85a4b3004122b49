#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// Makes a story object stand out: it bobs up and down and its sprites pulse
/// between two colours until EndEffect puts it back. Not an item effect; its
/// routines run on its own object.
class ItemHighlightFxEffect final : public engine::Behaviour {
public:
    float _moveSpeed = 1.0f;     // legs per second of the bob
    float _moveDistance = 0.3f;  // world units from low to high point
    float _lerpDuration = 2.0f;  // seconds of one colour leg
    engine::Color _targetColor = engine::Color::White();
    std::vector<engine::Weak<engine::SpriteRenderer>> _spriteRenderers;
    engine::Weak<engine::GameObject> _transform;
    engine::Vector3 _defaultPos;
    engine::Color startColor = engine::Color::White();

    void PlayEffect();
    void EndEffect();

private:
    engine::Routine Bob();
    engine::Routine Pulse();
    void SetColour(engine::Color colour);
};

}  // namespace game
