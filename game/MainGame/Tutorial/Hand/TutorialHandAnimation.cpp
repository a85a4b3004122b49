/*
 * Animates a pointing hand that fades, moves, presses and taps. Fades, moves and presses share one
 * coroutine slot, so starting one replaces another, while endless and counted tapping each have
 * their own. Every animation except endless tapping finishes by calling AnimationEndAction,
 * through which a caller can chain the next one. Tapping progress lives in members, not in the
 * coroutines, so tapping stopped by OnDisable continues where it was when started again; ResetHand
 * forgets it.
 */
#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// The last frame of an animation usually carries t past 1, say to 1.04; clamping makes it finish
// exactly on its end value.
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// A small warm spray at the fingertip for each press; plays only when told.
engine::ParticleSystem& MakeTapBurst(engine::GameObject& picture) {
    engine::GameObject& object = engine::GameObject::Create("TapBurst", &picture);
    // These are the same fractions as the picture's pivot in Template, which puts the sparks at
    // the fingertip. Change the two together.
    object.AddComponent<engine::RectTransform>().SetPointAnchors({0.3f, 0.9f}, {1.0f, 1.0f});
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.main.duration = 0.3f;
    burst.main.loop = false;
    burst.main.playOnAwake = false;
    burst.main.startLifetime = {0.25f, 0.4f};
    burst.main.startSpeed = {90.0f, 160.0f};
    burst.main.startSize = {7.0f, 12.0f};
    burst.main.startRotation = {0.0f, 90.0f};
    burst.main.startColor = engine::Color(1.0f, 0.92f, 0.55f, 1.0f);
    burst.main.maxParticles = 40;
    // With no steady rate, each Play emits just the one burst of 10. The cap of 40 particles
    // leaves room for four bursts at once.
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {{0.0f, 10}};
    burst.renderer.spriteName = "FX/Sparkle";
    burst.shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    burst.shape.radius = 6.0f;
    burst.colorOverLifetime.enabled = true;
    // The colour keys stay white, so the start colour keeps its tint, while the alpha keys fade
    // each spark from 1 to 0.
    burst.colorOverLifetime.color = engine::Gradient(
        {{engine::Color::White(), 0.0f}, {engine::Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return burst;
}

}  // namespace

TutorialHandAnimation& TutorialHandAnimation::Template(engine::GameObject& stage) {
    engine::GameObject& object = engine::GameObject::Create("Hand", &stage);
    // The hand is built inactive and returned that way; the caller has to activate it before its
    // coroutines can run.
    object.SetActive(false);
    engine::GameObject& picture = engine::GameObject::Create("Picture", &object);
    engine::RectTransform& rect = picture.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, {90.0f, 90.0f});
    rect.SetPivot({0.3f, 0.9f});  // the fingertip stands on the point
    engine::Image& image = picture.AddComponent<engine::Image>();
    // The hand lies over the things it points at, so it must not catch the touches meant for them.
    image.raycastTarget = false;
    object.AddComponent<engine::RectTransform>().SetPointAnchors({0.5f, 0.5f}, {90.0f, 90.0f});
    TutorialHandAnimation& animation = object.AddComponent<TutorialHandAnimation>();
    animation.handTransform = &picture;
    animation.hand = &image;
    // The order matters: SetFinger takes index 0 for the raised finger and 1 for the pressed one.
    animation.hands = {engine::SpriteLibrary::Get("Tutorial/Hand"),
                       engine::SpriteLibrary::Get("Tutorial/HandPressed")};
    image.SetSprite(animation.hands[0]);
    animation.tapPs = &MakeTapBurst(picture);
    // Three times its size while it fades in reads as a blot over the board:
    // the stage's hand grows only by half.
    animation.handInOutScale = 1.5f;
    return animation;
}

void TutorialHandAnimation::Run(engine::Routine routine) {
    // The previous routine is stopped first, or both would write the picture's position, scale and
    // alpha in the same frames.
    moveAnimation.Stop();
    moveAnimation = StartCoroutine(std::move(routine));
}

void TutorialHandAnimation::End() {
    // The action is copied before the call because it may call ResetHand, which clears the member
    // and would destroy the function while it runs.
    if (std::function<void()> action = AnimationEndAction) action();
}

void TutorialHandAnimation::HandIn() {
    Run(FadeIn());
}
void TutorialHandAnimation::HandOut() {
    Run(FadeOut());
}
void TutorialHandAnimation::HandMoveAnimation() {
    Run(Move(false, false));
}
void TutorialHandAnimation::HandMoveWithCurve() {
    Run(Move(true, false));
}
void TutorialHandAnimation::HandMoveAnimationNotDrag() {
    Run(Move(false, true));
}
void TutorialHandAnimation::HandPressDown() {
    Run(Press(true));
}
void TutorialHandAnimation::HandUp() {
    Run(Press(false));
}

void TutorialHandAnimation::HandTapAnimation() {
    tapAnimation.Stop();
    tapAnimation = StartCoroutine(Tapping());
}

void TutorialHandAnimation::HandTapAnimationLimitedCount() {
    tapAnimationLimited.Stop();
    // A negative count means no series is under way. Otherwise the series continues: with
    // playCount 3 and one tap done before the stop, two taps remain.
    if (limitedLeft_ < 0) {  // a new routine takes the count as it is now
        limitedLeft_ = playCount;
        limitedStarted_ = false;
    }
    tapAnimationLimited = StartCoroutine(TappingLimited());
}

engine::Routine TutorialHandAnimation::FadeIn() {
    SetPosition(startPosition);
    // Undoes the turn that a fade-out leaves behind.
    SetTurn(0.0f);
    float t = 0.0f;
    // Scale and alpha are set before the first wait, so the hand does not flash at its old size
    // for a frame. From a scale of 1.5, it passes 1.25 at half time and ends at 1.
    SetScale(handInOutScale);
    SetAlpha(0.0f);
    while (t < 1.0f) {
        co_await engine::NextFrame();
        // The fade lasts one second divided by handInOutSpeed: a speed of 2 takes half a second.
        t += engine::Time::DeltaTime() * handInOutSpeed;
        SetScale(handInOutScale + (1.0f - handInOutScale) * Clamp01(t));
        SetAlpha(Clamp01(t));
    }
    End();
}

engine::Routine TutorialHandAnimation::FadeOut() {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        // Leaving is one and a half times as fast as arriving: at a speed of 2 it takes a third of
        // a second.
        t += engine::Time::DeltaTime() * handInOutSpeed * 1.5f;
        SetTurn(kOutTurnDegrees * Clamp01(t));
        SetScale(1.0f + (handInOutScale - 1.0f) * Clamp01(t));
        SetAlpha(1.0f - Clamp01(t));
    }
    End();
}

engine::Routine TutorialHandAnimation::Move(bool curved, bool thenTap) {
    float t = 0.0f;
    SetPosition(startPosition);
    while (t < 1.0f) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime() * speed;
        if (curved) {
            engine::Vector3 at = startPosition + (endPosition - startPosition) * t;
            // The curve only lifts the straight path: where it evaluates to 0.5, the hand stands
            // half of kCurveHeight above the line.
            at.y += kCurveHeight * animationCurve.Evaluate(t);
            SetPosition(at);
        } else {
            SetPosition(startPosition + (endPosition - startPosition) * Clamp01(t));
        }
    }
    // The counted tapping calls End itself after its last tap, so the action runs once for the
    // move and the taps together.
    if (thenTap) {
        HandTapAnimationLimitedCount();
    } else {
        End();
    }
}

engine::Routine TutorialHandAnimation::Press(bool down) {
    // The opposite picture is shown first, so the change to the wanted one is visible whatever the
    // finger showed before.
    SetFinger(!down);
    co_await engine::WaitSeconds(WaitForNextAnimationTime);
    SetFinger(down);
    if (down)
        if (engine::ParticleSystem* burst = tapPs.Get()) burst->Play();
    End();
}

engine::Routine TutorialHandAnimation::Tapping() {
    // The opening pause with a raised finger is played once; after an interruption tapUp_ lets the
    // routine go straight to the next tap.
    if (!tapUp_) {
        SetFinger(false);
        co_await engine::WaitSeconds(tappingspeed);
        tapUp_ = true;
    }
    // This loop has no exit, so End is not reached from here; the routine runs until its handle is
    // stopped. With tappingspeed 0.25, there is a tap every half second.
    while (true) {
        SetFinger(true);
        if (engine::ParticleSystem* burst = tapPs.Get()) burst->Play();
        co_await engine::WaitSeconds(tappingspeed);
        SetFinger(false);
        co_await engine::WaitSeconds(tappingspeed);
    }
}

engine::Routine TutorialHandAnimation::TappingLimited() {
    if (limitedLeft_ <= 0) {
        // Nothing to tap: end on the next frame, so a sequence never spins inside one call.
        limitedLeft_ = -1;
        co_await engine::NextFrame();
        End();
        co_return;
    }
    if (!limitedStarted_) {
        SetFinger(false);
        co_await engine::WaitSeconds(tappingspeed);
        limitedStarted_ = true;
    }
    while (limitedLeft_ > 0) {
        SetFinger(true);
        if (engine::ParticleSystem* burst = tapPs.Get()) burst->Play();
        co_await engine::WaitSeconds(tappingspeed);
        SetFinger(false);
        // The count drops only once the finger is up again, so a tap interrupted while pressed is
        // played again in full.
        limitedLeft_ -= 1;
        // There is no pause after the last tap. For three taps at 0.2 s, the opening pause, three
        // presses and two gaps make 1.2 s.
        if (limitedLeft_ > 0) co_await engine::WaitSeconds(tappingspeed);
    }
    limitedLeft_ = -1;  // forgotten: the next start takes the count afresh
    // Comes after the count is dropped, since the action may start the next counted series at
    // once.
    End();
}

void TutorialHandAnimation::ResetHand() {
    if (engine::ParticleSystem* burst = tapPs.Get()) burst->Stop();
    moveAnimation.Stop();
    tapAnimation.Stop();
    tapAnimationLimited.Stop();
    SetFinger(false);
    SetTurn(0.0f);
    // Dropped without being called, so a caller must set its action after a reset, not before.
    // Scale, alpha and position are left as they were.
    AnimationEndAction = nullptr;
    tapUp_ = false;
    limitedLeft_ = -1;
    limitedStarted_ = false;
}

void TutorialHandAnimation::OnStopTapping() {
    if (engine::ParticleSystem* burst = tapPs.Get()) burst->Stop();
    SetFinger(false);
    tapAnimation.Stop();
    // The action is kept here, so it runs when this fade-out finishes.
    HandOut();
}

void TutorialHandAnimation::PlayHandMove() {
    ResetHand();
    HandIn();
}
void TutorialHandAnimation::PlayHandMoveNotDrag() {
    ResetHand();
    HandIn();
}
void TutorialHandAnimation::PlayHandMoveWithCurve() {
    ResetHand();
    HandIn();
}
void TutorialHandAnimation::OnTapAnimation() {
    ResetHand();
    HandIn();
}

void TutorialHandAnimation::OnDisable() {
    // Only the routines stop. The count and the tapping flags stay, which is what lets a later
    // start resume.
    moveAnimation.Stop();
    tapAnimation.Stop();
    tapAnimationLimited.Stop();
}

void TutorialHandAnimation::SetFinger(bool pressedDown) {
    pressed_ = pressedDown;
    engine::Image* image = hand.Get();
    size_t index = pressedDown ? 1 : 0;
    // When the image or the sprite is missing, the current picture stays, though pressed_ has
    // already changed.
    if (image != nullptr && index < hands.size() && hands[index] != nullptr) image->SetSprite(hands[index]);
}

void TutorialHandAnimation::SetAlpha(float alpha) {
    if (engine::Image* image = hand.Get()) image->SetAlpha(alpha);
}

void TutorialHandAnimation::SetScale(float scale) {
    if (engine::GameObject* moving = handTransform.Get())
        moving->transform().SetLocalScale({scale, scale, scale});
}

void TutorialHandAnimation::SetTurn(float degrees) {
    if (engine::GameObject* moving = handTransform.Get())
        moving->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void TutorialHandAnimation::SetPosition(engine::Vector3 at) {
    // The depth is forced to 0, whatever z the start and end points carry, so the hand stays in
    // one plane.
    if (engine::GameObject* moving = handTransform.Get()) moving->transform().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace game
