/*
 * Moves one toast between a hidden and a shown place with two routines: one slides it in, the
 * other waits, slides it out and switches it off. Each accepted report restarts the waiting
 * routine, so the toast stays while reports keep coming. The two places are measured once, on
 * waking, before a slide has moved the toast.
 */
#include "game/MainGame/FX/TaskFeedbackToastMessage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TaskFeedbackToastMessage::Awake() {
    if (placed_) return;
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    endPos = rect->anchoredPosition();
    // A toast 220 wide that is shown at x 0 is hidden at x -220.
    startPos = {endPos.x - rect->size().x, endPos.y};
    placed_ = true;
}

void TaskFeedbackToastMessage::SetPosition(engine::Vector2 position) {
    if (engine::RectTransform* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position);
}

void TaskFeedbackToastMessage::ShowMessage(engine::SpritePtr sprite, int collected, int max) {
    const bool showing = IsShowing();
    if (showing && (sprite != _sprite || max != _maxRewardCount)) return;
    _sprite = sprite;
    _maxRewardCount = max;
    if (engine::Image* icon = _taskIcon.Get()) icon->SetSprite(sprite);
    engine::Text* full = fullText.Get();
    engine::Text* progress = progressText.Get();
    const bool done = collected == max;
    if (full != nullptr) full->gameObject().SetActive(done);
    if (progress != nullptr) {
        progress->gameObject().SetActive(!done);
        if (!done) progress->SetText(std::to_string(collected) + "/" + std::to_string(max));
    }
    if (!showing) {
        gameObject().SetActive(true);  // wakes it first time: its shown place is read before it moves
        if (!isActiveAndEnabled()) return;
        SetPosition(startPos);
        slideRoutine_ = StartCoroutine(SlideIn());
    }
    if (hideRoutine_) hideRoutine_->Stop();
    hideRoutine_ = StartCoroutine(WaitAndHide());
}

engine::Routine TaskFeedbackToastMessage::SlideIn() {
    // A frame of 0.02 s with time 0.4 adds 0.05, so the slide takes about 20 frames. The loop
    // stops before drawing progress 1, which is why the exact end is set after it.
    for (float i = 0.0f; i < 1.0f; i += engine::Time::DeltaTime() / time) {
        SetPosition(startPos + (endPos - startPos) * PositionCurve.Evaluate(i));
        co_await engine::NextFrame();
    }
    SetPosition(endPos);
}

engine::Routine TaskFeedbackToastMessage::WaitAndHide() {
    co_await engine::WaitSeconds(kHoldSeconds);
    // Both routines set the same position, so a slide in that still runs must stop before the
    // slide out begins.
    if (slideRoutine_) slideRoutine_->Stop();
    for (float i = 0.0f; i < 1.0f; i += kOutSpeed * engine::Time::DeltaTime()) {
        // Reading the same curve from 1 down to 0 retraces the way in.
        SetPosition(startPos + (endPos - startPos) * PositionCurve.Evaluate(1.0f - i));
        co_await engine::NextFrame();
    }
    SetPosition(endPos);
    // Dropping the handle here means the next report finds no old wait to stop.
    hideRoutine_.reset();
    gameObject().SetActive(false);
}

}  // namespace game
