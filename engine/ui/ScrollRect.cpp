/*
 * Scrolls a content rect in a viewport by changing its anchored position, driven by drags, the
 * wheel, scrollbars and its own motion after release. Content bounds are measured in the
 * viewport's local space, and CalculateOffset gives the correction that closes a gap at an edge;
 * the movement type decides whether it is applied at once, softened or left out. Events move the
 * content straight away. LateUpdate then adds inertia and spring back, and compares the outcome
 * with the last recorded state to refresh the scrollbars and raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns an overshoot into the smaller distance shown, keeping its sign. It grows ever more slowly
// and stays below viewSize: an overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring, with a polynomial in place of the exponential. The speed
// carries over between calls, and dt must be above zero because the overshoot branch divides by
// it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that lands past the target is pinned to it, which also makes the speed zero, so the
    // content does not swing back and forth.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = (output - target) / dt;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view != nullptr ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = ViewRect();
    if (c == nullptr || view == nullptr) return {};
    Vector2 min{1e30f, 1e30f};
    Vector2 max{-1e30f, -1e30f};
    // Going through world space into the view's space accounts for scale and rotation between the
    // two rects.
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = view->transform().InverseTransformPoint(corner);
        min = Vector2::Min(min, {p.x, p.y});
        max = Vector2::Max(max, {p.x, p.y});
    }
    // Content smaller than the view counts as view-sized, around its pivot.
    Rect v = view->rect();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high, content 60 high and pivot 1, all 40 of the excess goes below, so
        // short content rests against the top.
        float excess = At(v.size(), axis) - (At(max, axis) - At(min, axis));
        if (excess > 0.0f) {
            At(min, axis) -= excess * At(pivot, axis);
            At(max, axis) += excess * (1.0f - At(pivot, axis));
        }
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // Padded bounds exactly fill the view when the content fits, leaving hidden at 0; picking an
    // end avoids dividing by it.
    if (hidden <= 0.0f) return At(view.min(), axis) > At(bounds.min(), axis) ? 1.0f : 0.0f;
    // With 300 of content in a view of 100, hidden is 200; bounds starting 50 before the view give
    // 50 / 200 = 0.25.
    return (At(view.min(), axis) - At(bounds.min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedOnAxis: value 0.25 with 200 hidden wants the bounds to start 50
    // before the view. The shift is then added to the anchored position, which presumes the
    // content's parent has the view's scale and orientation.
    float wantedMin = At(view.min(), axis) - value * hidden;
    float shift = wantedMin - At(bounds.min(), axis);
    // A negligible shift leaves velocity_ alone too, whereas a real jump stops any motion under
    // way.
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 position = c->anchoredPosition();
    At(position, axis) += shift;
    c->SetAnchoredPosition(position);
    velocity_ = {};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float min = At(bounds.min(), axis) + At(delta, axis);
        float max = At(bounds.max(), axis) + At(delta, axis);
        float minOffset = At(view.min(), axis) - min;
        float maxOffset = At(view.max(), axis) - max;
        // Padded bounds are at least view-sized, so a gap can open at one end only. View 0..100
        // with content 10..310 gives -10, the move that closes it.
        if (minOffset < -0.001f) {
            At(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            At(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present value, so callers may pass anything for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || view == nullptr || c == nullptr) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  view->CanvasCamera(), pointerStartLocal_)) {
        return;
    }
    // OnDrag adds the pointer's total travel to this start position instead of summing steps, so
    // corrections do not build up. dragging_ is set last, once both start values are valid.
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  view->CanvasCamera(), local)) {
        return;
    }
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // The offset puts the content back at its limit, and Elastic then gives part of it back.
    // Dragged 100 past the edge of a 100 view, the content returns by 100 and moves out again by
    // 35.5.
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect viewRect = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewRect.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewRect.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    Vector2 delta = eventData.scrollDelta;
    // The content has to move up, towards positive y, to show what lies below, hence the sign
    // change.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel component drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here. Elastic may pass the edge, and LateUpdate then pulls it
    // back, more slowly while scrolling_ is set.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate refresh the scrollbars without raising onValueChanged.
    hasPrev_ = false;
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // The weak reference lets the listener do nothing once this object is gone. The bars are
        // looked up only here, so one assigned later is not heard until the next enable.
        horizontalBar_ = bar->onValueChanged.Add([weak = Weak<ScrollRect>(this)](float v) {
            if (ScrollRect* self = weak.Get()) self->OnScrollbar(0, v);
        });
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        verticalBar_ = bar->onValueChanged.Add([weak = Weak<ScrollRect>(this)](float v) {
            if (ScrollRect* self = weak.Get()) self->OnScrollbar(1, v);
        });
    }
}

void ScrollRect::OnScrollbar(int axis, float value) {
    SetNormalizedOnAxis(value, axis);
}

void ScrollRect::UpdateScrollbars() {
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // The handle covers the visible fraction: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(bounds.width > 0 ? Clamp01(view.width / bounds.width) : 1.0f);
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(bounds.height > 0 ? Clamp01(view.height / bounds.height) : 1.0f);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Needs dt above zero because SmoothDamp can divide by it, and leaves the content to the
    // pointer during a drag.
    if (dt > 0.0f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, smoothTime, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.1, a
                // speed of 500 falls to 50 after one second.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                // Decay alone would only approach zero, so slow speeds are cut off to let the
                // motion end.
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds the last recorded position, so this has to run before it is
        // updated below. Blending evens out jerky input: a dt of 0.02 takes in a fifth of the new
        // speed, and the result drives the inertia after release.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vector2 position = c->anchoredPosition();
    if (!hasPrev_ || view != prevViewBounds_ || bounds != prevContentBounds_ || position != prevPosition_) {
        UpdateScrollbars();
        // The first pass after enabling has nothing to compare with, so it only records the state.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = view;
        prevContentBounds_ = bounds;
        prevPosition_ = position;
        hasPrev_ = true;
    }
    // Cleared last, so a wheel event slows the spring for just the one LateUpdate that follows it.
    scrolling_ = false;
}

std::unique_ptr<Component> ScrollRect::Clone() const {
    // Built from a fresh object rather than a member copy, so velocity, drag state and scrollbar
    // subscriptions start anew.
    auto copy = std::make_unique<ScrollRect>();
    copy->horizontal = horizontal;
    copy->vertical = vertical;
    copy->movementType = movementType;
    copy->elasticity = elasticity;
    copy->inertia = inertia;
    copy->decelerationRate = decelerationRate;
    copy->scrollSensitivity = scrollSensitivity;
    return copy;  // references are rebound by whoever builds the copy
}

}  // namespace engine
