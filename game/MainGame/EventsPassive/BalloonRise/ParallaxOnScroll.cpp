/*
 * Slides a background inside a scroll view: Start works out the travel from the two heights and
 * listens to the scroll, and OnScroll places the background for each reported position.
 */
#include "game/MainGame/EventsPassive/BalloonRise/ParallaxOnScroll.h"

namespace game {

std::unique_ptr<engine::Component> ParallaxOnScroll::Clone() const {
    auto copy = std::make_unique<ParallaxOnScroll>();
    copy->scrollRect = scrollRect;
    copy->background = background;
    copy->parallaxFactor = parallaxFactor;
    return copy;
}

void ParallaxOnScroll::Start() {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* back = background.Get();
    if (scroll == nullptr || back == nullptr) return;
    engine::RectTransform* viewport = scroll->viewport.Get();
    const float viewportHeight = viewport != nullptr ? viewport->size().y : 0.0f;
    // The travel is how far the background overhangs the viewport, negated: heights of 1600 and
    // 960 give -640, so OnScroll puts y at 0 for a position of 0 and at -640 for 1.
    parallaxFactor = -(back->size().y - viewportHeight);
    engine::Weak<ParallaxOnScroll> weak(this);
    listening_ = scroll->onValueChanged.Add([weak](engine::Vector2 position) {
        if (ParallaxOnScroll* parallax = weak.Get()) parallax->OnScroll(position);
    });
}

void ParallaxOnScroll::OnScroll(engine::Vector2 position) {
    engine::RectTransform* back = background.Get();
    if (back == nullptr) return;
    const engine::Vector2 at = back->anchoredPosition();
    back->SetAnchoredPosition({at.x, position.y * parallaxFactor});
}

void ParallaxOnScroll::OnDestroy() {
    listening_ = engine::Subscription{};
}

}  // namespace game
