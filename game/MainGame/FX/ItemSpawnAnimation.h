#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

class BaseItem;

/// The pop of an item appearing: it stands on its cell (or, for interface
/// cards, is reset to the first card's scale), then scales by a curve and
/// tilts about z. Lives on the board's animation object, reached through
/// CoreAnimationManager; StopAllAnimation stops every pop at once, leaving
/// items where they stand.
class ItemSpawnAnimation final : public engine::Behaviour {
public:
    engine::AnimationCurve _scaleCurve;     // factor on the item's scale, by progress
    engine::AnimationCurve _rotationCurve;  // blend from no tilt to the tilt, by progress
    float _speed = 4.0f;                    // progress per second
    float _zRotation = 10.0f;               // tilt in degrees about z
    engine::Vector3 lastAnimatedItemScale;  // the first card's scale; zero until then

    /// A board item: onto its cell, then the pop. animationEndAction (may be
    /// empty) runs at once, before the pop's first frame. isReverse changes nothing.
    void PlayItemSpawnAnimation(BaseItem& baseItem, std::function<void()> animationEndAction, bool isReverse);
    /// An interface card: its scale reset to the first card's, then the pop; it ends upright.
    void PlayItemSpawnAnimation(engine::Transform& itemTransform, std::function<void()> animationEndAction,
                                bool isReverse);
    void SetLastAnimatedItemScale(engine::Transform& itemTransform);
    void StopAllAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemSpawnAnimation>(*this);
    }

private:
    engine::Routine Pop(engine::Weak<engine::GameObject> target, std::function<void()> animationEndAction,
                        bool upright);
};

}  // namespace game
