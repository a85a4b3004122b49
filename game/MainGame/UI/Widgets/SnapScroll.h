#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// A vertical carousel of slots with one button per slot: while the player
/// drags, the slot under the scroll position grows and the others shrink;
/// on release the view glides onto the current slot over one second of game
/// time. Reads the primary pointer anywhere on the screen. Its routines stop
/// when its object is switched off. On the carousel's object; the content
/// that owns the slots calls Init.
class SnapScroll final : public engine::Behaviour {
public:
    static constexpr float kGlideSeconds = 1.0f;  // scroll and size routines, game time

    engine::Weak<engine::ScrollRect> scrollRect;  // vertical
    std::vector<engine::Weak<engine::RectTransform>> slotRects;
    std::vector<engine::Weak<engine::RectTransform>> buttonRects;
    float smallSizePercentage = 0.8f;  // scale of the slots and buttons that are not current
    engine::Vector3 defaultSlotScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 defaultButtonSize{1.0f, 1.0f, 1.0f};  // a scale, like defaultSlotScale
    std::vector<float> positions;                         // vertical normalised position of each slot
    float distance = 0.0f;                                // between neighbouring positions
    float scrollValue = 0.0f;                             // the scroll view's vertical position while held
    int currentIndex = 0;
    int maxIndex = 0;  // the last slot that can be current

    /// Stores the arrays, computes the positions and sizes everything at once.
    /// The last defaultSlotCount slots cannot become current.
    void Init(std::vector<engine::Weak<engine::RectTransform>> slots,
              std::vector<engine::Weak<engine::RectTransform>> buttons, int defaultSlotCount);
    void OnShow();                  // jumps to the current slot's position
    void OnButtonClick(int index);  // makes index current and glides to it
    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index);  // clamped to 0..maxIndex (0 when maxIndex < 0)
    void OnClickDown();               // stops the glide
    void OnClickUp();                 // starts the glide
    /// Moves every scale towards its target by the fraction rate (clamped to 0..1).
    void UpdateSize(float rate);

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Update() override;

private:
    bool UpdateIndex();  // true when the current slot changed
    void StartScroll();
    void StartSize();
    engine::Routine Scroll();
    engine::Routine Size();

    engine::RoutineHandle scrollRoutine_;
    engine::RoutineHandle sizeRoutine_;
};

}  // namespace game
