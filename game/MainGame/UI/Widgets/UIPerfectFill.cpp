#include "game/MainGame/UI/Widgets/UIPerfectFill.h"

#include <algorithm>

namespace game {

engine::RectTransform* UIPerfectFill::Target() {
    if (engine::RectTransform* target = _rectTransform.Get()) return target;
    return GetComponent<engine::RectTransform>();
}

void UIPerfectFill::Fill(float amount) {
    // Written as max-then-min so a minFill above 1 reads as full, not as undefined.
    fill = std::min(std::max(amount, minFill), 1.0f);
    engine::RectTransform* target = Target();
    if (target == nullptr) return;
    engine::Vector2 edge = target->offsetMax();
    edge.x = minusOne * (totalWidth + (rightClamp - totalWidth) * fill);
    target->SetOffsetMax(edge);
}

}  // namespace game
