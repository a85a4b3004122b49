#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace game {

/// Slides an item in a straight line between two objects whose positions are
/// read again every frame (cells, or the dragged item itself), then puts it
/// back under the item factory. Lives on the board's animation object, reached
/// through CoreAnimationManager.
class ItemSlideAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> _parentTransform;  // parent during the slide; set by the builder
    float _speed = 6.0f;                                // progress per second

    /// endAction (may be empty) runs at the end, also when the item has gone on the way.
    void PlaySlideAnimation(engine::Transform& itemTransform, engine::Transform& startPosition,
                            engine::Transform& endPosition, std::function<void()> endAction);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemSlideAnimation>(*this);
    }

private:
    engine::Routine Slide(engine::Weak<engine::GameObject> item, engine::Weak<engine::GameObject> start,
                          engine::Weak<engine::GameObject> end, std::function<void()> endAction);
};

}  // namespace game
