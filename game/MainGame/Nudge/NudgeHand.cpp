/*
 * Animates a pointing hand with coroutines that run side by side. OnTapAnimation starts a fade and
 * a glide; when the fade ends it starts the endless press loop and, one tap unit later, the follow
 * loop, which moves the hand after its target until that target is gone. The routines find the
 * target through TargetPoint and move the hand through PlaceAt, so the root object stays put while
 * its child moves. DeActivateHand ends the whole run and puts sorting, picture and position back
 * for the next hint.
 */
#include "game/MainGame/Nudge/NudgeHand.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Managers/CameraRefHolder.h"

namespace game {
namespace {

constexpr float kFadeStartScale = 1.4f;
constexpr float kFlyInRate = 2.0f;    // the glide from the origin takes half a second
constexpr float kHandHeight = 0.95f;  // world units: about a cell
constexpr float kDoubleTapRestSeconds = 1.0f;

// The camera mask tests the layer of the single object, so each object built for the hand passes
// through here; one left on another layer would be missing from the hint camera's picture.
engine::GameObject& OnNudgeLayer(engine::GameObject& object) {
    object.layer = NudgeHand::kNudgeLayer;
    return object;
}

}  // namespace

NudgeHand& NudgeHand::Template(engine::GameObject& parent) {
    engine::GameObject& eye = OnNudgeLayer(engine::GameObject::Create("NudgeCamera", &parent));
    // This position and the size of 7 below are starting values; LateUpdate replaces both once a
    // board camera exists.
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    // Nothing is cleared, so what was drawn before stays visible around the hand.
    camera.clearFlags = engine::CameraClearFlags::Nothing;
    camera.cullingMask = engine::LayerMask(1 << kNudgeLayer);
    camera.drawOverCanvases = true;
    camera.orthographicSize = 7.0f;

    engine::GameObject& root = OnNudgeLayer(engine::GameObject::Create("NudgeHand", &parent));
    NudgeHand& nudge = root.AddComponent<NudgeHand>();
    nudge.camera_ = &camera;
    engine::GameObject& moving = OnNudgeLayer(engine::GameObject::Create("Hand", &root));
    nudge.handTransform = &moving;

    // The fingertip is at the hand's origin: the picture hangs below it.
    engine::GameObject& picture = OnNudgeLayer(engine::GameObject::Create("Picture", &moving));
    engine::SpriteRenderer& renderer = picture.AddComponent<engine::SpriteRenderer>();
    nudge.hands = {engine::SpriteLibrary::Get("Tutorial/Hand"),
                   engine::SpriteLibrary::Get("Tutorial/HandPressed")};
    renderer.sprite = nudge.hands[0];
    renderer.sortingLayerName = "Default";
    renderer.sortingOrder = 10;
    engine::Vector2 size = renderer.LocalSize();
    // Scales the picture to 0.95 world units high whatever the sprite's size: a height of 1.9
    // gives a factor of 0.5. A picture without height keeps scale 1 instead of dividing by zero.
    float fit = size.y > 0.0f ? kHandHeight / size.y : 1.0f;
    picture.transform().SetLocalScale({fit, fit, 1.0f});
    picture.transform().SetLocalPosition({0.1f, -0.45f * kHandHeight, 0.0f});
    nudge.hand = &renderer;

    engine::GameObject& burst = OnNudgeLayer(engine::GameObject::Create("TapBurst", &moving));
    engine::ParticleSystem& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.main.loop = false;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = engine::ParticleSystem::FloatRange(0.25f, 0.4f);
    particles.main.startSpeed = engine::ParticleSystem::FloatRange(1.2f, 2.0f);
    particles.main.startSize = engine::ParticleSystem::FloatRange(0.08f, 0.14f);
    particles.main.startColor = engine::Color(1.0f, 0.95f, 0.6f, 1.0f);
    // In world space the sparks stay where the tap happened while the hand moves on.
    particles.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // With no steady rate, sparks come from the Emit call in SetPressed.
    particles.emission.rateOverTime = 0.0f;
    particles.shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    particles.shape.radius = 0.1f;
    particles.renderer.spriteName = "FX/Sparkle";
    particles.renderer.sortingLayerName = "Default";
    // One below the hand's 10, the same gap SetSorting keeps.
    particles.renderer.sortingOrder = 9;
    // Both fields refer to the same component: tapPs is used to emit, particleRenderer to change
    // sorting.
    nudge.tapPs = &particles;
    nudge.particleRenderer = &particles;

    root.SetActive(false);
    return nudge;
}

// Stores the sorting that ResetSorting brings back and the scale that SetLook multiplies. Both are
// read from the linked objects; with no link the defaults remain an empty layer name, order 0 and
// scale 1.
void NudgeHand::Awake() {
    if (engine::SpriteRenderer* picture = hand.Get()) {
        _defaultSortingLayer = picture->sortingLayerName;
        _defaultSortingOrder = picture->sortingOrder;
    }
    if (engine::GameObject* moving = handTransform.Get()) restScale_ = moving->transform().localScale().x;
}

void NudgeHand::OnDisable() {
    StopAllCoroutines();
}

// Copies position and size from the board camera so that a world point lands on the same screen
// spot in both views. TargetPoint relies on this: it converts UI positions with the board camera,
// while the hand is drawn by this one. Without a board camera the last view is kept.
void NudgeHand::LateUpdate() {
    engine::Camera* own = camera_.Get();
    const engine::Camera* board = BoardCamera();
    if (own == nullptr || board == nullptr) return;
    own->transform().SetPosition(board->transform().position());
    own->orthographicSize = board->orthographicSize;
}

const engine::Camera* NudgeHand::BoardCamera() const {
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    engine::GameObject* eye = cameras == nullptr ? nullptr : cameras->GameplayCamera.Get();
    return eye == nullptr ? nullptr : eye->GetComponent<engine::Camera>();
}

void NudgeHand::ActivateHand() {
    gameObject().SetActive(true);
}

// Also called from inside Follow, so it may stop the very routine that runs it. Clearing
// nextAnimation drops the step waiting after a fade, and SetPressed(false) restores the raised
// finger without emitting sparks.
void NudgeHand::DeActivateHand() {
    ResetSorting();
    StopAllCoroutines();
    nextAnimation = nullptr;
    SetPressed(false);
    gameObject().SetActive(false);
    if (engine::GameObject* moving = handTransform.Get()) moving->transform().SetPosition({});
    transform().SetPosition({});
}

// Reads the whole hierarchy, so a hand under a hidden parent counts as inactive too.
bool NudgeHand::IsActive() const {
    return gameObject().activeInHierarchy();
}

void NudgeHand::SetSorting(int order, const std::string& layer) {
    if (engine::SpriteRenderer* picture = hand.Get()) {
        picture->sortingOrder = order;
        picture->sortingLayerName = layer;
    }
    if (engine::ParticleSystem* burst = particleRenderer.Get()) {
        burst->renderer.sortingOrder = order - 1;
        burst->renderer.sortingLayerName = layer;
    }
}

void NudgeHand::ResetSorting() {
    SetSorting(_defaultSortingOrder, _defaultSortingLayer);
}

// An inactive target counts as gone, and so does a UI target while there is no board camera to
// convert it. Callers must handle the empty result: Follow hides the hand, FlyIn skips that
// frame's move.
std::optional<engine::Vector3> NudgeHand::TargetPoint() const {
    engine::GameObject* target = startPosition.Get();
    if (target == nullptr || !target->activeInHierarchy()) return std::nullopt;
    if (const engine::RectTransform* rect = target->GetComponent<engine::RectTransform>()) {
        const engine::Camera* board = BoardCamera();
        if (board == nullptr) return std::nullopt;
        engine::Vector2 centre = rect->ScreenRect().center();
        // The third value is the distance from the camera to the plane z = 0: a camera at z = -10
        // passes 10.
        engine::Vector3 world =
            board->ScreenToWorldPoint({centre.x, centre.y, -board->transform().position().z});
        return engine::Vector3{world.x, world.y, 0.0f};
    }
    engine::Vector3 world = target->transform().position();
    return engine::Vector3{world.x, world.y, 0.0f};
}

// Stops the earlier run first, since two press loops or follow loops would fight over the same
// sprite and position. startPosition must already be set.
void NudgeHand::OnTapAnimation(bool doubleTapEnable) {
    StopAllCoroutines();
    SetPressed(false);
    // The stored function holds a weak reference, so calling it after the hand is destroyed does
    // nothing.
    nextAnimation = [weak = engine::Weak<NudgeHand>(this)] {
        if (NudgeHand* self = weak.Get()) self->tapAnimation = self->StartCoroutine(self->Follow());
    };
    StartCoroutine(FadeIn(doubleTapEnable));
    StartCoroutine(FlyIn());
}

// The hand shrinks from 1.4 times its rest scale to 1 while alpha rises from 0 to 1; halfway, the
// scale factor is 1.2 and alpha 0.5. With handInOutSpeed 3 this takes a third of a second.
engine::Routine NudgeHand::FadeIn(bool doubleTapEnable) {
    if (std::optional<engine::Vector3> at = TargetPoint()) PlaceAt(*at);
    float t = 0.0f;
    SetLook(kFadeStartScale, 0.0f);
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * handInOutSpeed;
        // The last step can carry t past 1; clamping makes the fade end exactly at full alpha and
        // rest scale.
        float shown = engine::Clamp01(t);
        SetLook(kFadeStartScale + (1.0f - kFadeStartScale) * shown, shown);
        co_await engine::NextFrame();
    }
    // Started rather than awaited, because the press loop never returns and the code below would
    // not be reached.
    StartCoroutine(PressLoop(doubleTapEnable));
    engine::WaitSeconds unit(tappingSpeed);
    co_await unit;
    if (nextAnimation) nextAnimation();
}

// Multiplying the target by t draws a straight line from the world origin: for a target at (4, 2),
// t = 0.5 gives (2, 1). The target is read again each frame, so the glide still ends on one that
// moves.
engine::Routine NudgeHand::FlyIn() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += kFlyInRate * engine::Time::DeltaTime();
        std::optional<engine::Vector3> at = TargetPoint();
        if (at.has_value()) PlaceAt(*at * engine::Clamp01(t));
        co_await engine::NextFrame();
    }
}

// Runs until it is stopped from outside. A single tap at unit 0.15 is pressed for 0.15 s and up
// for 0.3 s, a cycle of 0.45 s. The double tap uses five units a phase: 0.75 s down, 0.75 s up,
// 0.75 s down, then 1.75 s of rest, 4 s in total. The unit is copied at the start, so a later
// change of tappingSpeed waits for the next run.
engine::Routine NudgeHand::PressLoop(bool doubleTapEnable) {
    const float unit = tappingSpeed;
    if (!doubleTapEnable) {
        SetPressed(false);
        engine::WaitSeconds first(unit);
        co_await first;
        while (true) {
            SetPressed(true);
            engine::WaitSeconds press(unit);
            co_await press;
            SetPressed(false);
            engine::WaitSeconds lift(2.0f * unit);
            co_await lift;
        }
    }
    SetPressed(false);
    engine::WaitSeconds first(5.0f * unit);
    co_await first;
    while (true) {
        SetPressed(true);
        engine::WaitSeconds press(5.0f * unit);
        co_await press;
        SetPressed(false);
        engine::WaitSeconds between(5.0f * unit);
        co_await between;
        SetPressed(true);
        engine::WaitSeconds second(5.0f * unit);
        co_await second;
        SetPressed(false);
        engine::WaitSeconds rest(kDoubleTapRestSeconds + 5.0f * unit);
        co_await rest;
    }
}

// Each pass aims at where the target stands now, waits for that move to finish and pauses one tap
// unit. A target that moves during a pass is caught by the next one.
engine::Routine NudgeHand::Follow() {
    while (true) {
        std::optional<engine::Vector3> at = TargetPoint();
        engine::GameObject* moving = handTransform.Get();
        if (!at.has_value() || moving == nullptr) {
            // The target left (a popup closed, the board went): nothing to point at.
            DeActivateHand();
            co_return;
        }
        moveAnimation = StartCoroutine(Move(moving->transform().position(), *at));
        // The condition turns false when the hand is destroyed, so the wait cannot hang on a lost
        // object.
        engine::WaitWhile stillMoving([weak = engine::Weak<NudgeHand>(this)] {
            NudgeHand* self = weak.Get();
            return self != nullptr && self->moveAnimation.Running();
        });
        co_await stillMoving;
        engine::WaitSeconds pause(tappingSpeed);
        co_await pause;
    }
}

// Both ends are fixed at the call; the clamp makes the last step land exactly on the end point.
engine::Routine NudgeHand::Move(engine::Vector3 from, engine::Vector3 to) {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * speed;
        PlaceAt(engine::Vector3::Lerp(from, to, engine::Clamp01(t)));
        co_await engine::NextFrame();
    }
}

// The sprite changes only when both pictures are present. Sparks belong to the press: releasing
// returns before the burst of 8.
void NudgeHand::SetPressed(bool pressed) {
    pressed_ = pressed;
    engine::SpriteRenderer* picture = hand.Get();
    if (picture != nullptr && hands.size() >= 2) picture->sprite = hands[pressed ? 1 : 0];
    if (!pressed) return;
    if (engine::ParticleSystem* burst = tapPs.Get()) burst->Emit(8);
}

// The scale is relative to restScale_, so a factor of 1 is the size recorded in Awake.
void NudgeHand::SetLook(float scale, float alpha) {
    if (engine::GameObject* moving = handTransform.Get())
        moving->transform().SetLocalScale({restScale_ * scale, restScale_ * scale, 1.0f});
    if (engine::SpriteRenderer* picture = hand.Get()) picture->color.a = alpha;
}

void NudgeHand::PlaceAt(engine::Vector3 at) {
    if (engine::GameObject* moving = handTransform.Get()) moving->transform().SetPosition(at);
}

}  // namespace game
