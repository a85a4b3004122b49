#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A bar with a handle of relative size `size` at position `value` (0..1),
/// driven by a scroll view or dragged by the player. onValueChanged is raised
/// only when the value changed.
class Scrollbar final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Weak<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float v);

    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

    std::unique_ptr<Component> Clone() const override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace engine
