/*
 * Computes the scroll position that brings an entry to the middle and moves the scroll view there.
 * Both CenterOnItem calls take their goal from CenteredPosition; one hands it to
 * MoveToNormalizedPosition, which may start a glide, the other to SetScrollValue, which jumps.
 * Both paths stop the running glide first, so a single writer drives the scroll view at a time. A
 * missing scroll view makes a move do nothing.
 */
#include "game/MainGame/UI/Widgets/ScrollRectEnsureVisible.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

std::string Format(engine::Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
    return text;
}

}  // namespace

std::unique_ptr<engine::Component> ScrollRectEnsureVisible::Clone() const {
    std::unique_ptr<ScrollRectEnsureVisible> copy = std::make_unique<ScrollRectEnsureVisible>(*this);
    // The copy starts without a glide; a shared handle would let it stop the original's.
    copy->glide_ = {};
    return copy;
}

void ScrollRectEnsureVisible::Start() {
    EnsureCurve();
}

void ScrollRectEnsureVisible::EnsureCurve() {
    if (_animationCurve.Length() == 0)
        _animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

engine::Vector2 ScrollRectEnsureVisible::CenteredPosition(const engine::RectTransform& target) const {
    engine::RectTransform* viewport = _viewportTransform.Get();
    engine::RectTransform* content = _content.Get();
    if (viewport == nullptr || content == nullptr) return {0.0f, 1.0f};
    engine::Vector2 view = viewport->size();
    engine::Vector2 size = content->size();
    // In the content's own space, so the current scroll offset does not affect the result. y is
    // expected to run negative downwards: a relative y of 0 or more gives the top.
    engine::Vector3 local = content->transform().InverseTransformPoint(target.transform().position());
    engine::Vector2 targetSize = target.size();
    engine::Vector2 half{view.x * 0.5f, view.y * 0.5f};
    engine::Vector2 relative{local.x + targetSize.x * 0.25f, local.y + targetSize.y * 0.25f};

    // Each axis divides by the content size and by the content less half the
    // viewport; either 0 would give an infinite or NaN position.
    float x = 0.0f;
    float spanX = size.x - half.x;
    if (size.x != 0.0f && spanX != 0.0f) {
        float a = Clamp01(relative.x / spanX);
        // For content 1000 wide, a viewport of 200 and a relative x of 450: a = 450 / 900 = 0.5,
        // and x = 0.5 - 0.1 * 0.5 = 0.45.
        x = Clamp01(a - (half.x / size.x) * (1.0f - a));
    }
    float y = 1.0f;
    float spanY = -(size.y - half.y);
    if (size.y != 0.0f && spanY != 0.0f) {
        float b = 1.0f - Clamp01(relative.y / spanY);
        // The x formula mirrored, because 1 is the top: with the same sizes and a relative y of
        // -450, b = 0.5 and y = 0.5 + 0.1 * 0.5 = 0.55.
        y = Clamp01(b + (half.y / size.y) * b);
    }
    engine::Vector2 result{x, y};
    if (Log) {
        engine::Log::Info("Target normalized position [" + Format(result) + "]\r\nMask half size [" +
                          Format(half) + "]\r\nContent size: [" + Format(size) +
                          "]\r\nTarget relative position [" + Format(relative) + "]");
    }
    return result;
}

void ScrollRectEnsureVisible::CenterOnItem(const engine::RectTransform& target, float duration) {
    if (Log) engine::Log::Info("Updating scrollrect for item: " + target.gameObject().name());
    MoveToNormalizedPosition(CenteredPosition(target), duration);
}

void ScrollRectEnsureVisible::CenterOnItemWithoutAnimation(const engine::RectTransform& target) {
    if (Log) engine::Log::Info("Updating scrollrect for item: " + target.gameObject().name());
    SetScrollValue(CenteredPosition(target));
}

void ScrollRectEnsureVisible::MoveToNormalizedPosition(engine::Vector2 normalizedPosition, float duration) {
    engine::ScrollRect* scroll = _sr.Get();
    if (scroll == nullptr) return;
    // Stopped before the jump below as well, or the old glide would overwrite the new position on
    // its next frame.
    glide_.Stop();
    // Also keeps a duration of 0 out of Glide, which divides by it.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        scroll->SetNormalizedPosition(normalizedPosition);
        return;
    }
    EnsureCurve();  // a glide asked for before Start still needs its line
    glide_ = StartCoroutine(Glide(scroll->normalizedPosition(), normalizedPosition, duration));
}

void ScrollRectEnsureVisible::SetScrollValue(engine::Vector2 value) {
    glide_.Stop();
    if (engine::ScrollRect* scroll = _sr.Get()) scroll->SetNormalizedPosition(value);
}

engine::Routine ScrollRectEnsureVisible::Glide(engine::Vector2 from, engine::Vector2 to, float duration) {
    for (float p = 0.0f; p < 1.0f;) {
        p += engine::Time::DeltaTime() / duration;
        engine::ScrollRect* scroll = _sr.Get();
        if (scroll == nullptr) co_return;
        float at = _animationCurve.Evaluate(p);
        // Blends from the fixed start, so a curve value of 1 lands exactly on the goal; a curve
        // that ends elsewhere leaves the view short of it or past it.
        scroll->SetNormalizedPosition({from.x + (to.x - from.x) * at, from.y + (to.y - from.y) * at});
        if (p >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

}  // namespace game
