/*
 * Two routines move one card by curves, a step per frame: first to the middle, then to the target,
 * where it is hidden and reset. StartCardAnimation stores the resting position in defaultPos and
 * MoveCardToRewardAnimation restores it, so the first must have run before the second. The card is
 * held weakly and fetched again after each wait, as it can be gone by then.
 */
#include "game/MainGame/EventsPassive/HotPlate/CardPanelAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

engine::Routine CardPanelAnimation::StartCardAnimation() {
    engine::GameObject* shown = card.Get();
    if (shown == nullptr) co_return;
    shown->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    co_await engine::WaitSeconds(0.1);
    shown = card.Get();
    if (shown == nullptr) co_return;
    defaultPos = shown->transform().localPosition();
    const engine::Vector3 start = defaultPos;
    for (float p = 0.0f; p < 1.0f;) {
        // With moveToCenterSpeed at 0.4, a frame of 0.1 seconds adds 0.25. The clamp makes the
        // last step read the curves at exactly 1.
        p = std::min(1.0f, p + engine::Time::DeltaTime() / moveToCenterSpeed);
        if (engine::GameObject* moving = card.Get()) {
            moving->transform().SetLocalPosition(start + (middleEndPos - start) * cardMoveCurve.Evaluate(p));
            const float scale = 1.0f + cardScaleCurve.Evaluate(p) * 0.2f;
            moving->transform().SetLocalScale({scale, scale, 1.0f});
        }
        if (p < 1.0f) co_await engine::NextFrame();
    }
    if (engine::GameObject* moved = card.Get()) moved->transform().SetLocalPosition(middleEndPos);
}

engine::Routine CardPanelAnimation::MoveCardToRewardAnimation() {
    engine::GameObject* shown = card.Get();
    if (shown == nullptr) co_return;
    const engine::Vector3 startScale = shown->transform().localScale();
    const engine::Vector3 start = shown->transform().position();
    for (float p = 0.0f; p < 1.0f;) {
        p = std::min(1.0f, p + engine::Time::DeltaTime() / moveToRewardSpeed);
        engine::GameObject* moving = card.Get();
        if (moving == nullptr) co_return;
        const engine::GameObject* target = endPos.Get();
        // Without a target the end equals the start, so the card only changes its scale in place.
        const engine::Vector3 end = target != nullptr ? target->transform().position() : start;
        moving->transform().SetPosition(start + (end - start) * cardMoveOutCurve.Evaluate(p));
        // Blends from the starting scale to 0.7: from 1.2, with the curve at 0.5, it gives 1.2 +
        // 0.5 * (0.7 - 1.2) = 0.95.
        const float scale = startScale.x + cardScaleOutCurve.Evaluate(p) * (0.7f - startScale.x);
        moving->transform().SetLocalScale({scale, scale, 1.0f});
        if (p < 1.0f) co_await engine::NextFrame();
    }
    if (engine::GameObject* moved = card.Get()) {
        moved->SetActive(false);
        moved->transform().SetLocalPosition(defaultPos);
        // This is the scale the card had when this routine began, which may be the enlarged one;
        // StartCardAnimation sets it to 1 again.
        moved->transform().SetLocalScale(startScale);
    }
    gameObject().SetActive(false);
}

}  // namespace game
