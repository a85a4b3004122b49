/*
 * Turns a fill amount into a length for the bound rectangle.
 */
#include "game/MainGame/UI/Widgets/RectFillBar.h"

#include <algorithm>

namespace game {

void RectFillBar::Fill(float amount) {
    engine::RectTransform* target = rectTransform.Get();
    if (target == nullptr) target = GetComponent<engine::RectTransform>();
    if (target == nullptr) return;
    // With a minimum of 0.25 and fillSize 200, 0.1 draws 50 units and 1.5 draws 200.
    float clamped = std::min(std::max(amount, minimumFillAmount), 1.0f);
    target->SetSizeWithCurrentAnchors(axis, fillSize * clamped);
}

}  // namespace game
