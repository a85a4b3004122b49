#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// Scrolls a scroll view so that one of its entries comes to the middle of
/// the viewport, at once or along a curve over game time (event ladders).
/// The glide belongs to this component and stops when its object is
/// switched off; a new glide replaces a running one. On the scroll view.
class ScrollRectEnsureVisible final : public engine::Behaviour {
public:
    engine::Weak<engine::ScrollRect> _sr;
    engine::Weak<engine::RectTransform> _viewportTransform;
    engine::Weak<engine::RectTransform> _content;
    bool Log = false;                        // logs each computation
    engine::AnimationCurve _animationCurve;  // glide progress to blend; no keys: a straight line

    void CenterOnItem(const engine::RectTransform& target, float duration);
    void CenterOnItemWithoutAnimation(const engine::RectTransform& target);
    void MoveToNormalizedPosition(engine::Vector2 normalizedPosition, float duration);
    void SetScrollValue(engine::Vector2 value);  // at once

    /// The normalised position that centres target. Content that is empty,
    /// or exactly half the viewport, leaves nothing to scroll on that axis:
    /// the view stays at its start (left, top).
    engine::Vector2 CenteredPosition(const engine::RectTransform& target) const;

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Start() override;

private:
    void EnsureCurve();
    engine::Routine Glide(engine::Vector2 from, engine::Vector2 to, float duration);

    engine::RoutineHandle glide_;
};

}  // namespace game
