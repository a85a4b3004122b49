/*
 * Plays a served card's exit as a chain of coroutines. PlayAnimation stores the completion and
 * starts Main, which launches the item tweens and reward flights side by side, waits, and then
 * awaits CardOut before it runs the completion. Views, pictures and the card's parts are held
 * weakly and looked up again after each wait, since they may be destroyed between frames. The
 * rewards list has to be filled before PlayAnimation is called, because Main reads it on its way.
 */
#include "game/MainGame/FX/OrderCompleteAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"

namespace game {

void OrderCompleteAnimation::PlayAnimation(const std::vector<OrderItemView*>& views, float /*delayTime*/,
                                           std::function<void()> completion) {
    orderCompleteAction = std::move(completion);
    // The routine outlives this call, so it gets weak references in place of the caller's raw
    // pointers.
    std::vector<engine::Weak<OrderItemView>> kept;
    for (OrderItemView* view : views)
        kept.emplace_back(view);
    playing_ = true;
    StartCoroutine(Main(std::move(kept)));
}

engine::Routine OrderCompleteAnimation::Main(std::vector<engine::Weak<OrderItemView>> views) {
    for (const engine::Weak<OrderItemView>& entry : views) {
        OrderItemView* view = entry.Get();
        if (view == nullptr) continue;
        if (engine::GameObject* tick = view->orderRightCompleteTick.Get()) {
            tick->SetActive(true);
            // Started and not awaited, so the ticks and pictures of all items animate at the same
            // time.
            StartCoroutine(PlayScaleAnimation(tick, {0, 0, 0}, {1, 1, 1}, false));
        }
        if (engine::GameObject* picture = view->orderView.Get())
            StartCoroutine(PlayScaleAnimation(picture, {1, 1, 1}, {0, 0, 0}, true));
    }
    engine::GameObject* star = _starGO.Get();
    engine::Vector3 from = star != nullptr ? star->transform().position() : transform().position();
    // The flights live on the factory's canvas: the card may go first.
    if (FxItemFactory* fx = FxItemFactory::Instance())
        for (const RewardData& reward : rewards)
            fx->PlayRewardCollectionEffect(reward, from, {});
    co_await engine::NextFrame();
    if (engine::GameObject* shown = _starGO.Get()) shown->SetActive(false);
    co_await engine::WaitSeconds(_delay);
    co_await CardOut();
    playing_ = false;
    // Moved to a local and cleared before the call: the completion may destroy this object, so no
    // member is touched once it has run.
    std::function<void()> done = std::move(orderCompleteAction);
    orderCompleteAction = {};
    if (done) done();
}

engine::Routine OrderCompleteAnimation::PlayScaleAnimation(engine::Weak<engine::GameObject> target,
                                                           engine::Vector3 from, engine::Vector3 to,
                                                           bool hideAtEnd) {
    for (float t = 0.0f;;) {
        engine::GameObject* object = target.Get();
        if (object == nullptr) co_return;
        // Tested before the step, so the end scale stands for one frame before the object is
        // hidden. At 2 per second the tween takes half a second.
        if (t >= 1.0f) {
            if (hideAtEnd) object->SetActive(false);
            co_return;
        }
        t += 2.0f * engine::Time::DeltaTime();
        object->transform().SetLocalScale(from + (to - from) * engine::Clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine OrderCompleteAnimation::CardOut() {
    co_await engine::WaitSeconds(0.5f);
    // Returning early still lets Main go on to the completion, so a card without a rect is
    // finished too.
    if (_orderRectTransform.Get() == nullptr) {
        RebuildLayout();
        co_return;
    }
    // The row's layout ignores scale: the card's width follows its scale, so
    // the cards beside it close the gap while it shrinks.
    float width = _orderRectTransform.Get()->sizeDelta().x;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * _giftBoxAnimationSpeed;
        float c = engine::Clamp(t, 0.0f, 1.0f);
        // Multiplies what is left and does not set it, so the fade runs ahead of c: with c at 0.1,
        // 0.2 and 0.3 an alpha of 1 becomes 0.9, 0.72 and 0.504.
        if (engine::CanvasGroup* group = _orderCanvasGroup.Get()) group->alpha *= (1.0f - c);
        float e = engine::Clamp(_giftBoxSpeedCurve.Evaluate(t), 0.0f, 1.0f);
        if (engine::RectTransform* rect = _orderRectTransform.Get()) {
            engine::Vector3 scale = rect->transform().localScale();
            rect->transform().SetLocalScale({scale.x * (1.0f - e), scale.y * (1.0f - e), 0.0f});
            // Taken from the width saved before the loop, because the scale already holds the
            // shrink so far: 200 wide at scale 0.72 gives 144.
            rect->SetSizeDelta({width * rect->transform().localScale().x, rect->sizeDelta().y});
        }
        RebuildLayout();
        co_await engine::NextFrame();
    }
    // Pins the end at exactly zero, whatever value the curve finished on.
    if (engine::RectTransform* rect = _orderRectTransform.Get()) {
        rect->transform().SetLocalScale({0, 0, 0});
        rect->SetSizeDelta({0.0f, rect->sizeDelta().y});
    }
    RebuildLayout();
}

void OrderCompleteAnimation::RebuildLayout() {
    if (engine::RectTransform* root = _layoutRoot.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace game
