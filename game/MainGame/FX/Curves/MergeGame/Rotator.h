#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game::MergeGame {

/// Turns its object without end, in its own space, by direction × speed ×
/// 100 degrees a second (the defaults: 100 degrees a second about z), after
/// the frame's ordinary updates.
class Rotator final : public engine::Behaviour {
public:
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float speed = 1.0f;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Rotator>(*this); }

protected:
    void LateUpdate() override;
};

}  // namespace game::MergeGame
