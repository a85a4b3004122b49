/*
 * Keeps a handle's anchors in step with a value and a relative size, and turns drags back into a
 * value. Setters store the clamped number, then rewrite the anchors, so a listener called
 * afterwards already sees the new value and handle. Dragging goes through that same path, using
 * the inverse of the anchor calculation.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Scrollbar::Set(float v, bool notify) {
    float next = Clamp01(v);
    bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
    size_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) return;
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The value covers only the space the handle leaves free: value 0.25 with size 0.2 starts at
    // 0.2, or at 0.6 when reversed.
    float start = value_ * (1.0f - size_);
    if (reversed) start = 1.0f - start - size_;
    Vector2 min = handle->anchorMin();
    Vector2 max = handle->anchorMax();
    (axis == 0 ? min.x : min.y) = start;
    (axis == 0 ? max.x : max.y) = start + size_;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* area =
        handleRect.Get() != nullptr ? handleRect->parentRect() : GetComponent<RectTransform>();
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  area->CanvasCamera(), local)) {
        return;
    }
    Rect r = area->rect();
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    float length = (axis == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle filling the whole track has no travel, and the division below needs a positive
    // length.
    if (length <= 0.0f) return;
    float along = axis == 0 ? local.x - r.xMin() : local.y - r.yMin();
    float half = (axis == 0 ? r.width : r.height) * size_ * 0.5f;
    // Centres the handle on the pointer: on a 200-wide track with size 0.2, a pointer at 60 gives
    // (60 - 20) / 160 = 0.25.
    float t = (along - half) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetValue(t);
}

std::unique_ptr<Component> Scrollbar::Clone() const {
    auto copy = std::make_unique<Scrollbar>();
    copy->interactable = interactable;
    copy->colors = colors;
    copy->direction = direction;
    copy->value_ = value_;
    copy->size_ = size_;
    return copy;
}

}  // namespace engine
