#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/Bounds.h"

namespace game {

/// Glides the story camera to a task's offset from its resting place and
/// back, each move in 0.5 s from wherever the camera stands. The resting
/// place is where the camera stood when this component started. While a
/// popup covers part of the view, it also frames what the task changes (the
/// character, a room's item) in the part left uncovered.
class CameraOffsetHandler final : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.5f;

    engine::Weak<engine::GameObject> _camTransform;  // the story camera's object
    engine::RoutineHandle _moveRoutine;
    engine::Vector3 _defaultCamPos;

    /// To the resting place plus offset; nothing for a zero offset.
    void MoveCamera(engine::Vector3 offset);
    /// To the resting place plus offset plus the least further move that shows
    /// focus (a world box) whole inside the view's band from clearBottom to
    /// clearTop (heights of the camera's view, 0 = bottom edge, 1 = top).
    /// Back to the resting place when that adds up to no move at all.
    void FrameUncovered(engine::Vector3 offset, const engine::Bounds& focus, float clearBottom,
                        float clearTop);
    /// How far a view must move (in view heights or widths, + = up or right) so
    /// that the span low..high stands inside clearLow..clearHigh with margin to
    /// spare; 0 when it already does. A span too long for the band keeps its
    /// high end in (a figure's head over its feet).
    static float FramingShift(float low, float high, float clearLow, float clearHigh, float margin);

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
