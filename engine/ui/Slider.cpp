/*
 * Maps a number in a configurable range to fill and handle anchors, and maps pointer positions
 * back to that number. Value and bound setters meet in one function that clamps, stores, redraws
 * and then notifies, so listeners see finished state. Pointer input first becomes a 0..1 fraction,
 * which is interpolated between the bounds before taking the same route.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // Sorted because std::clamp requires low <= high, while the bounds may be given in descending
    // order.
    float lo = std::min(minValue_, maxValue_);
    float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Reapplies the current value under the new bound. With value 2, raising the minimum to 5
    // moves it to 5 and notifies; a value still in range only has its visuals refreshed, since its
    // fraction has changed.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // A range of zero width has no meaningful fraction, so it counts as empty.
    if (minValue_ == maxValue_) return 0.0f;
    return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(v)));
}

void Slider::UpdateVisuals() {
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float n = normalizedValue();
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->anchorMin();
        Vector2 max = fill->anchorMax();
        // The fill grows from the starting edge: at n = 0.3 it spans 0..0.3, or 0.7..1 when
        // reversed.
        setAxis(min, reversed ? 1.0f - n : 0.0f);
        setAxis(max, reversed ? 1.0f : n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin();
        Vector2 max = handle->anchorMax();
        // Both anchors share one point, so the handle moves along the axis without being
        // stretched.
        setAxis(min, reversed ? 1.0f - n : n);
        setAxis(max, reversed ? 1.0f - n : n);
        handle->SetAnchors(min, max);
    }
}

void Slider::SetValueFromScreenPoint(Vector2 screen) {
    RectTransform* area = fillRect.Get() != nullptr ? fillRect->parentRect() : nullptr;
    if (area == nullptr && handleRect.Get() != nullptr) area = handleRect->parentRect();
    if (area == nullptr) area = GetComponent<RectTransform>();
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, area->CanvasCamera(), local))
        return;
    Rect r = area->rect();
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    // The fraction runs from the low edge: x = 50 in a rect from -100 to 100 gives 0.75, flipped
    // to 0.25 for RightToLeft.
    float t = axis == 0 ? InverseLerp(r.xMin(), r.xMax(), local.x) : InverseLerp(r.yMin(), r.yMax(), local.y);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so the pressed state is recorded even when the value may not
    // change.
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) SetValueFromScreenPoint(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) SetValueFromScreenPoint(eventData.position);
}

std::unique_ptr<Component> Slider::Clone() const {
    auto copy = std::make_unique<Slider>();
    copy->interactable = interactable;
    copy->colors = colors;
    copy->direction = direction;
    copy->minValue_ = minValue_;
    copy->maxValue_ = maxValue_;
    copy->wholeNumbers_ = wholeNumbers_;
    copy->value_ = value_;
    return copy;
}

}  // namespace engine
