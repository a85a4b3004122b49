#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

/// Turns a board object without end while it is active (the turning rays of
/// the board's ready marks). Lives on the object it turns.
class Rotator final : public engine::Behaviour {
public:
    engine::Vector3 rotationOffset{0.0f, 0.0f, 40.0f};  // degrees per second about x, y and z
    engine::Vector3 rotation;                           // the accumulated Euler angles

    void PlayRotationAnimation();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Rotator>(*this); }

protected:
    void OnEnable() override;

private:
    engine::Routine Turn();
};

}  // namespace game
