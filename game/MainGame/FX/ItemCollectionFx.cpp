/*
 * Animates one reward picture in one of two ways and then removes its own object. Each public
 * method stores the callback, places the picture and starts a routine; both routines end in
 * Finish, which runs the callback and destroys the object. An instance therefore serves a single
 * call. A missing picture does not stop the sequence, so the callback still runs.
 */
#include "game/MainGame/FX/ItemCollectionFx.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {
namespace {

// Without a SpriteHandler the id itself names the sprite, so "Coin" is looked up as "Items/Coin".
engine::SpritePtr ItemSprite(const std::string& id) {
    if (SpriteHandler* sprites = SpriteHandler::Instance())
        return engine::SpriteLibrary::Get(sprites->GetItemSprite(id));
    return engine::SpriteLibrary::Get("Items/" + id);
}

}  // namespace

void ItemCollectionFx::PlayRewardAnimation(const std::string& id, engine::Vector3 start,
                                           std::function<void()> onComplete) {
    _onAnimationComplete = std::move(onComplete);
    if (engine::GameObject* ps = _rewardImagePS.Get()) ps->SetActive(false);
    if (engine::Image* image = _rewardImage.Get()) {
        image->SetSprite(ItemSprite(id));
        image->transform().SetPosition(start);
        image->transform().SetLocalScale({_Scale, _Scale, 1.0f});
    }
    StartCoroutine(Rise(start));
}

engine::Routine ItemCollectionFx::Rise(engine::Vector3 start) {
    engine::Image* image = _rewardImage.Get();
    engine::Color from = image != nullptr ? image->color : engine::Color::White();
    // Only the alpha is forced, so the picture keeps its tint and starts opaque even if it was
    // left transparent.
    from.a = 1.0f;
    engine::Color to = from;
    to.a = 0.0f;
    const engine::Vector3 end = start + engine::Vector3(0.0f, pixelsPerUnit_, 0.0f);
    // The position is written before time is added, so the first frame shows the picture exactly
    // at start. At 0.5 s with 68 pixels per unit it is 34 higher at half alpha.
    for (float elapsed = 0.0f; elapsed < 1.0f;) {
        float p = engine::Clamp01(elapsed);
        if (engine::Image* shown = _rewardImage.Get()) {
            shown->transform().SetPosition(start + (end - start) * p);
            shown->color = engine::Color::Lerp(from, to, p);
        }
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends without drawing progress 1, so the final place and full transparency are set
    // here.
    if (engine::Image* shown = _rewardImage.Get()) {
        shown->transform().SetPosition(end);
        shown->color = to;
    }
    Finish();
}

void ItemCollectionFx::PlayAnimation(const std::string& id, engine::Vector3 start,
                                     std::function<void()> onComplete) {
    engine::GameObject* button = _button.Get();
    if (button != nullptr && !button->activeSelf()) button->SetActive(true);
    _onAnimationComplete = std::move(onComplete);
    if (engine::Image* image = _rewardImage.Get()) {
        image->SetSprite(ItemSprite(id));
        image->transform().SetPosition(start);
        image->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Without a button the target is the start itself, and the picture only loops out and back.
    const engine::Vector3 b = button != nullptr ? button->transform().position() : start;
    const float r = radius * pixelsPerUnit_;
    const engine::Vector3 m = (start + b) * 0.5f;
    // The bend bows sideways, away from the button's side of the midpoint. With r = 34, a start at
    // x 100 and a button at x 0, the midpoint 50 becomes 84; y lands between 34 below the midpoint
    // and level with it, so flights differ.
    _mid1Point.x = b.x < start.x ? m.x + r : m.x - r;
    _mid1Point.y = m.y - r / 2.0f + engine::Random::Range(-r / 2.0f, r / 2.0f);
    _mid1Point.z = m.z + engine::Random::Range(-r / 2.0f, r / 2.0f);
    StartCoroutine(FlyToButton(start));
}

engine::Routine ItemCollectionFx::FlyToButton(engine::Vector3 /*start*/) {
    co_await engine::WaitSeconds(_itemCollectDelay);
    co_await engine::NextFrame();
    if (_rewardImage.Get() != nullptr) {
        engine::Image* image = _rewardImage.Get();
        const engine::Vector3 from = image->transform().position();
        engine::GameObject* button = _button.Get();
        const engine::Vector3 to = button != nullptr ? button->transform().position() : from;
        // _moveSpeed is a rate and must be above zero: 1.5 gives a flight of about 0.67 s and,
        // below, a shrink of half that, about 0.33 s.
        const float duration = 1.0f / _moveSpeed;
        for (float elapsed = 0.0f; elapsed < duration;) {
            elapsed += engine::Time::DeltaTime();
            // Clamping keeps a curve that overshoots from carrying the picture past either end of
            // the path.
            float a = engine::Clamp01(_moveCurve.Evaluate(elapsed / duration));
            if (engine::Image* shown = _rewardImage.Get())
                shown->transform().SetPosition(engine::Bezier::Quadratic(from, _mid1Point, to, a));
            co_await engine::NextFrame();
        }
        const float shrink = 1.0f / (2.0f * _moveSpeed);
        for (float elapsed = 0.0f; elapsed < shrink;) {
            elapsed += engine::Time::DeltaTime();
            float s = 1.0f - _scaleCurve.Evaluate(elapsed / shrink);
            if (engine::Image* shown = _rewardImage.Get()) shown->transform().SetLocalScale({s, s, 1.0f});
            co_await engine::NextFrame();
        }
    }
    co_await engine::WaitSeconds(0.1f);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (engine::GameObject* button = _button.Get()) button->SetActive(false);
    Finish();
}

void ItemCollectionFx::Finish() {
    // Moved out before the call, so the callback runs at most once and the member is already empty
    // while it does. The object is destroyed last, after the callback has returned.
    std::function<void()> done = std::move(_onAnimationComplete);
    _onAnimationComplete = {};
    if (done) done();
    engine::Destroy(gameObject());
}

}  // namespace game
