#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/Bounds.h"

namespace game {

/// A world task button that the viewport floater keeps inside the visible
/// part of a scrolled view. Its place and turn as authored are taken once.
class ViewportFloaterItem final : public engine::Behaviour {
public:
    engine::Bounds boundArea;  // its x extent is the button's half width
    engine::Vector3 screenLeftBound;
    engine::Vector3 screenRightBound;
    engine::Vector3 originalPosition;
    engine::Vector3 originalRotation;  // Euler angles, degrees
    engine::Vector3 leftBoundRotation;
    engine::Vector3 rightBoundRotation;
    engine::Weak<engine::GameObject> myTransform;

    /// Takes the authored place once (while myTransform is unset).
    void Initialize();
    /// Pins the button inside [left, right] of the view: at the left edge
    /// unturned, at the right edge turned about the vertical axis.
    void Correct(engine::Vector3 left, engine::Vector3 right);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ViewportFloaterItem>(*this);
    }
};

}  // namespace game
