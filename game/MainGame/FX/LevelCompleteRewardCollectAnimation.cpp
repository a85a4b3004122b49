/*
 * Runs one routine that sends the cards off in turn and, for each card, two more that fade its
 * glow and text and fly its picture. Cards and rewards are matched by index. The flights share a
 * counter that the caller can poll to learn when they have ended, so each way out of a flight has
 * to lower it. Switching the object off resets the counter and makes the cards presentable for the
 * next showing.
 */
#include "game/MainGame/FX/LevelCompleteRewardCollectAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {

constexpr float kFadeRateFactor = 3.0f;
constexpr float kFlightRateFactor = 0.8f;
const engine::Vector3 kLandedScale(0.5f, 0.5f, 1.0f);

}  // namespace

// Copies settings and handles only: the copy starts with no rewards, no flights counted and no
// listeners on onGiftLanded.
std::unique_ptr<engine::Component> LevelCompleteRewardCollectAnimation::Clone() const {
    auto copy = std::make_unique<LevelCompleteRewardCollectAnimation>();
    copy->_delay = _delay;
    copy->_speed = _speed;
    copy->_moveSpeed = _moveSpeed;
    copy->_speedCurve = _speedCurve;
    copy->_scaleCurve = _scaleCurve;
    copy->items = items;
    copy->_horizontalLayoutGroup = _horizontalLayoutGroup;
    copy->giftView = giftView;
    return copy;
}

void LevelCompleteRewardCollectAnimation::PlayRewardCollectAnimation(std::vector<RewardData> rewards) {
    _rewards = std::move(rewards);
    if (_rewards.empty()) return;  // the gift box stays as it is
    if (engine::GameObject* box = giftView.Get()) box->SetActive(true);
    if (gameObject().activeInHierarchy()) StartCoroutine(SendCards());
}

engine::Routine LevelCompleteRewardCollectAnimation::SendCards() {
    for (size_t i = 0; i < items.size(); ++i) {
        // Off, so the cards keep their places while others leave the row.
        if (engine::HorizontalLayoutGroup* layout = _horizontalLayoutGroup.Get()) layout->SetEnabled(false);
        RewardItemView* card = items[i].Get();
        // A skipped card costs no delay, and its reward is skipped with it: if the second card is
        // hidden, the third still carries the third reward.
        if (card == nullptr || !card->gameObject().activeSelf() || i >= _rewards.size()) continue;
        StartCoroutine(FadeGlowAndText(items[i]));
        card->PlayEffect();
        ++runningAnimation;
        StartCoroutine(FlyCard(items[i], _rewards[i].Id()));
        // With the defaults a flight lasts about 1.25 seconds (1 / 0.8) and cards leave 0.15
        // seconds apart, so flights overlap. The delay has to stay shorter than a flight, or the
        // counter reaches zero between two cards.
        co_await engine::WaitSeconds(_delay);
    }
}

engine::Routine LevelCompleteRewardCollectAnimation::FadeGlowAndText(engine::Weak<RewardItemView> card) {
    float t = 0.0f;
    while (true) {
        // With _speed at 1 the fade takes about a third of a second, well within the flight.
        t += engine::Time::DeltaTime() * _speed * kFadeRateFactor;
        RewardItemView* live = card.Get();
        if (live == nullptr) co_return;
        float alpha = std::clamp(1.0f - t, 0.0f, 1.0f);
        engine::Image* glow = live->Glow();
        engine::Text* text = live->RewardText();
        if (glow != nullptr) glow->SetAlpha(alpha);
        if (text != nullptr) text->SetAlpha(alpha);
        if (t >= 1.0f) {
            if (glow != nullptr) {
                glow->gameObject().SetActive(false);
                // Opaque again once hidden, so the next showing doesn't begin with an invisible
                // glow.
                glow->SetAlpha(1.0f);
            }
            if (text != nullptr) {
                text->gameObject().SetActive(false);
                text->SetAlpha(1.0f);
            }
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine LevelCompleteRewardCollectAnimation::FlyCard(engine::Weak<RewardItemView> card,
                                                             std::string rewardId) {
    RewardItemView* start = card.Get();
    engine::Image* picture = start == nullptr ? nullptr : start->RewardImage();
    if (picture == nullptr) {
        // SendCards has already counted this flight, so it is taken back here; no landing is
        // raised.
        --runningAnimation;
        co_return;
    }
    engine::Weak<engine::Image> movingPicture(picture);
    engine::Vector3 from = start->transform().position();
    engine::Vector3 fromScale = start->transform().localScale();
    // The picture is moved away from its card, so its local place is kept to put it back after
    // landing.
    engine::Vector3 home = picture->transform().localPosition();
    float rate = _moveSpeed * kFlightRateFactor;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * rate;
        engine::Image* moving = movingPicture.Get();
        if (moving == nullptr) break;
        engine::GameObject* box = giftView.Get();
        // Read each frame, so the flight follows a box that moves; without a box the picture stays
        // at its start and only shrinks.
        engine::Vector3 to = box != nullptr ? box->transform().position() : from;
        moving->transform().SetPosition(
            engine::Vector3::Lerp(from, to, std::clamp(_speedCurve.Evaluate(t), 0.0f, 1.0f)));
        // From a scale of (1, 1, 1), a curve value of 0.5 gives (0.75, 0.75, 1).
        moving->transform().SetLocalScale(
            engine::Vector3::Lerp(fromScale, kLandedScale, std::clamp(_scaleCurve.Evaluate(t), 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    // Hidden before the picture goes home, so the jump back isn't seen. The routine runs on this
    // component, not on the card, and carries on.
    if (RewardItemView* landed = card.Get()) landed->gameObject().SetActive(false);
    if (engine::Image* moving = movingPicture.Get()) {
        moving->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        moving->transform().SetLocalPosition(home);
    }
    // Raised before the counter falls, so the flight still counts as running while listeners
    // handle the gift. It is also raised when the picture vanished on the way.
    onGiftLanded.Invoke(rewardId);
    --runningAnimation;
}

void LevelCompleteRewardCollectAnimation::OnEnable() {
    // Undoes the switch-off in SendCards, so the row is laid out afresh for the new cards.
    if (engine::HorizontalLayoutGroup* layout = _horizontalLayoutGroup.Get()) layout->SetEnabled(true);
}

void LevelCompleteRewardCollectAnimation::OnDisable() {
    // The routines stop here; the flights that were in the air are over.
    runningAnimation = 0;
    for (const engine::Weak<RewardItemView>& entry : items) {
        RewardItemView* card = entry.Get();
        if (card == nullptr) continue;
        // The fade switches the text off when it ends.
        if (engine::Text* text = card->RewardText()) text->gameObject().SetActive(true);
        if (card->gameObject().activeSelf())
            card->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

}  // namespace game
