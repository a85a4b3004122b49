#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace game {

/// Glides the story camera to a task's offset from its resting place and
/// back, each move in 0.5 s from wherever the camera stands. The resting
/// place is where the camera stood when this component started.
class CameraOffsetHandler final : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.5f;

    engine::Weak<engine::GameObject> _camTransform;  // the story camera's object
    engine::RoutineHandle _moveRoutine;
    engine::Vector3 _defaultCamPos;

    /// To the resting place plus offset; nothing for a zero offset.
    void MoveCamera(engine::Vector3 offset);
    /// Back to the resting place; nothing when the camera is there.
    void RecenterCamera();
    bool IsMoving() const { return _moveRoutine.Running(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CameraOffsetHandler>(*this);
    }

protected:
    void Start() override;

private:
    void Move(engine::Vector3 target);
    engine::Routine MoveRoutine(engine::Vector3 target);
};

}  // namespace game
