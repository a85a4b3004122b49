#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// An order card's leave: the customer shrinks and fades, `_delay` seconds
/// later the order bubble does, another `_delay` later the card narrows and
/// fades out; then the stored action runs. The three parts overlap once begun.
/// Lives on the card.
class CustomerOutAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::CanvasGroup> _maincanvasGroup;
    engine::Weak<engine::RectTransform> _mainrect;
    engine::Weak<engine::CanvasGroup> _customerCanvas;
    engine::Weak<engine::RectTransform> _customerRect;
    engine::Weak<engine::CanvasGroup> _glow;
    engine::Weak<engine::CanvasGroup> _orderBg;
    engine::Weak<engine::RectTransform> _orderBgRect;
    engine::AnimationCurve _bgScaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _bgAnimSpeed = 2.0f;  // progress per second
    float _delay = 0.2f;        // seconds between the parts
    std::function<void()> _onOrderComplete;

    void OnOrderCompleteAnimation(std::function<void()> action);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CustomerOutAnimation>(*this);
    }

private:
    engine::Routine Leave();
    engine::Routine Shrink(engine::Weak<engine::RectTransform> rect, engine::Weak<engine::CanvasGroup> group,
                           engine::Weak<engine::CanvasGroup> alsoFaded);
    engine::Routine Narrow();
};

}  // namespace game
