/*
 * Flies copies of a reward picture along a curve to the play button, with _rewardCount shared by
 * all flights. PlayRewardCollectionAnimation slides the button in when the count is zero, raises
 * the count and starts Fly. Fly lowers it after the landing and starts the slide out when none is
 * left. SlideButton reads the count again before it hides anything.
 */
#include "game/MainGame/FX/RewardCollectionAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

namespace {

engine::SpritePtr RewardSprite(const std::string& id) {
    if (SpriteHandler* sprites = SpriteHandler::Instance())
        return engine::SpriteLibrary::Get(sprites->GetItemSprite(id));
    // Without a handler the id itself is the path, so "coin" loads "Items/coin".
    return engine::SpriteLibrary::Get("Items/" + id);
}

}  // namespace

void RewardCollectionAnimation::PlayRewardCollectionAnimation(const std::string& rewardId,
                                                              engine::Vector3 worldStart,
                                                              std::function<void()> onComplete,
                                                              bool tapBlock) {
    if (engine::Text* label = _buttonText.Get()) label->SetText(kButtonLabel);
    // A later reward finds the button up already, and its tapBlock has no effect while others are
    // in the air.
    if (_rewardCount == 0) {
        if (tapBlock)
            if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(true);
        if (engine::RectTransform* button = _buttonRectTransform.Get()) button->gameObject().SetActive(true);
        StartCoroutine(SlideButton(_buttonEndPos, _buttonStartPos, _buttonInAnimationCurve, false));
    }
    ++_rewardCount;

    engine::Image* original = _rewardImage.Get();
    engine::GameObject* parent = _rewardParent.Get();
    // Going through Fly even without a picture keeps the count, the slide out and the callback in
    // one place.
    if (original == nullptr || parent == nullptr) {
        // Nothing to show: the reward still counts as landed at once.
        StartCoroutine(Fly({}, worldStart, std::move(onComplete)));
        return;
    }
    engine::GameObject& copyObject = engine::Instantiate(original->gameObject(), parent);
    copyObject.SetActive(true);
    engine::Image* copy = copyObject.GetComponent<engine::Image>();
    copy->SetSprite(RewardSprite(rewardId));
    // Placed in world space first, so that the local position read below is the same point in the
    // parent's space, where the curve is computed.
    copy->transform().SetPosition(worldStart);
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    StartCoroutine(
        Fly(engine::Weak<engine::Image>(copy), copy->transform().localPosition(), std::move(onComplete)));
}

engine::Routine RewardCollectionAnimation::Fly(engine::Weak<engine::Image> copy, engine::Vector3 start,
                                               std::function<void()> onComplete) {
    if (copy.Get() != nullptr) {
        co_await engine::WaitSeconds(_itemCollectDelay);
        co_await engine::NextFrame();
        // A missing first point falls back to the start and a missing second one to the button.
        // With both missing, the curve is a straight line.
        const engine::Vector3 mid1 = LocalOf(_mid1Point, start);
        const engine::Vector3 mid2 = LocalOf(_mid2Point, _buttonStartPos);
        // A speed of zero or less makes the copy arrive on its first step of non-zero time.
        const float rate = _moveSpeed > 0.0f ? _moveSpeed : 1e6f;
        for (float t = 0.0f; t < 1.0f;) {
            t += engine::Time::DeltaTime() * rate;
            engine::Image* flying = copy.Get();
            // Only the loop ends here: a copy destroyed in flight must still be taken off the
            // count, or the button would never leave.
            if (flying == nullptr) break;
            const float along = engine::Clamp01(_moveCurve.Evaluate(t));
            flying->transform().SetLocalPosition(
                engine::Bezier::Cubic(start, mid1, mid2, _buttonStartPos, along));
            // The picture is gone by half way along.
            const float size = 1.0f - engine::Clamp01(_scaleCurve.Evaluate(engine::Clamp01(t * 2.0f)));
            // Progress counts double for the size: with a linear curve, t = 0.25 gives 0.5 and t =
            // 0.5 gives 0.
            flying->transform().SetLocalScale({size, size, 1.0f});
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(kLandedHoldSeconds);
        co_await engine::NextFrame();
    }
    --_rewardCount;
    if (engine::Image* landed = copy.Get()) engine::Destroy(landed->gameObject());
    if (_rewardCount <= 0) {
        _rewardCount = 0;
        StartCoroutine(SlideButton(_buttonStartPos, _buttonEndPos, _buttonOutAnimationCurve, true));
    }
    // Runs after the count is settled, so a reward sent from the callback of the last landing
    // counts as a first one and slides the button in.
    if (onComplete) onComplete();
}

// The curve is taken by value, so the routine keeps its own copy across frames.
engine::Routine RewardCollectionAnimation::SlideButton(engine::Vector3 from, engine::Vector3 to,
                                                       engine::AnimationCurve curve, bool hideAtEnd) {
    // The default 0.3 s gives a rate of about 3.33, so a frame of 0.03 s moves the slide on by
    // 0.1.
    const float rate = _animTime > 0.0f ? 1.0f / _animTime : 1e6f;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        engine::RectTransform* button = _buttonRectTransform.Get();
        if (button == nullptr) break;
        // Not clamped, so a curve that rises above 1 carries the button past its goal and back.
        button->transform().SetLocalPosition(engine::Vector3::LerpUnclamped(from, to, curve.Evaluate(t)));
        co_await engine::NextFrame();
    }
    if (!hideAtEnd) co_return;
    // A reward sent while the button was leaving keeps it up.
    if (_rewardCount > 0) co_return;
    if (engine::RectTransform* button = _buttonRectTransform.Get()) {
        button->transform().SetLocalPosition(_buttonEndPos);
        button->gameObject().SetActive(false);
    }
    // The blocker goes down with the button, so taps stay held until the slide out has finished
    // and not just until the first landing.
    if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(false);
}

engine::Vector3 RewardCollectionAnimation::LocalOf(const engine::Weak<engine::RectTransform>& point,
                                                   engine::Vector3 fallback) const {
    const engine::RectTransform* at = point.Get();
    return at == nullptr ? fallback : at->transform().localPosition();
}

}  // namespace game
