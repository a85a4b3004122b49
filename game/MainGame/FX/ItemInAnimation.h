#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

class WobbleAnimation;

/// Flies items into their cells and brings wrongly dropped items back. A
/// flight arcs past its target (an overshoot `distance` beyond it, bent up by
/// a control point) and then settles back at twice the arc's rate, wobbles,
/// and comes to rest under the item factory. Lives on the board's animation
/// object, reached through CoreAnimationManager; its flights stop with it.
class ItemInAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> _parentTransform;    // parent of an item in flight; set by the builder
    engine::AnimationCurve _x_Curve;                      // progress along the arc by phase time
    engine::AnimationCurve _y_Curve;                      // progress of the settle by phase time
    engine::AnimationCurve _scaleCurve;                   // factor on the item's rest scale, arc phase
    engine::AnimationCurve _scaleCurve2;                  // the same, settle phase
    float _itemDropspeed = 0.35f;                         // seconds of the arc phase
    float _wrongDropspeed = 5.0f;                         // progress per second of a wrong-drop return
    float distance = 5.0f;                                // world units the arc overshoots its target
    engine::Weak<game::WobbleAnimation> WobbleAnimation;  // the after-flight wobble

    /// Flies from start to end (world positions); endAction (may be empty) runs after the wobble starts.
    void PlayItemAnimation(engine::Transform& itemTransform, engine::Vector3 startPosition,
                           engine::Vector3 endPosition, std::function<void()> endAction);
    /// The same flight from where the item stands; action runs when it has finished.
    void PlayItemAnimationWithAction(engine::Transform& itemTransform, engine::Vector3 endPosition,
                                     std::function<void()> action);
    /// A straight return with the item's collider off on the way.
    void PlayWrongDropAnimation(engine::Transform& itemTransform, engine::Vector3 endPosition,
                                std::function<void()> endAction);

    /// end + unit(end - start) × targetDistance; the end itself when start and end (almost) meet.
    static engine::Vector3 CalculatePositionAtDistance(engine::Vector3 start, engine::Vector3 end,
                                                       float targetDistance);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemInAnimation>(*this);
    }

private:
    void Reparent(engine::Transform& item) const;
    engine::Routine Flight(engine::Weak<engine::GameObject> item, engine::Vector3 start, engine::Vector3 end,
                           std::function<void()> endAction);
    engine::Routine FlightThen(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                               std::function<void()> action);
    engine::Routine WrongDrop(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                              std::function<void()> endAction);
};

}  // namespace game
