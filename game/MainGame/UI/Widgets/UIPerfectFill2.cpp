/*
 * Converts an amount, or a value and its maximum, into the right edge offset of a rectangle.
 * SetFillValue goes through Fill, so both share the clamping.
 */
#include "game/MainGame/UI/Widgets/UIPerfectFill2.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"

namespace game {

engine::RectTransform* UIPerfectFill2::Target() {
    if (engine::RectTransform* target = _rectTransform.Get()) return target;
    return GetComponent<engine::RectTransform>();
}

void UIPerfectFill2::Fill(float amount) {
    // Stored before the target check, so the amount is kept even without a rectangle.
    fill = amount;
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    engine::RectTransform* target = Target();
    if (target == nullptr) return;
    engine::Vector2 edge = target->offsetMax();
    // With the default zero and minusOne and a totalWidth of 200, 0.25 gives -1 + 50 = 49.
    edge.x = minusOne + (zero + clamped * (totalWidth - zero));
    target->SetOffsetMax(edge);
}

void UIPerfectFill2::SetFillValue(engine::Text* progressText, int fillValue, int maxValue) {
    // Dividing by a maximum of 0 would draw NaN; nothing is required, so the bar is full.
    Fill(maxValue == 0 ? 1.0f : static_cast<float>(fillValue) / static_cast<float>(maxValue));
    if (progressText != nullptr)
        progressText->SetText(std::to_string(fillValue) + "/" + std::to_string(maxValue));
}

}  // namespace game
