/*
 * Builds and launches flights of token icons for two events. Build makes the handler on its own
 * canvas and stores one template per event; a template's lambda runs on each instantiation and
 * wires icons, bursts, control points and a tap blocker into a flight component. The two public
 * play methods differ in their template and in how they find the landing target, then share Play,
 * which makes the copy and hands it the item, the positions and the callback. Build has to run
 * first, since Play returns null for a template without a build function.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseProgressView.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventTokenCollectAnimation.h"
#include "game/MainGame/FX/RewardTargetLocation.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"

namespace game {
namespace {

constexpr int kIcons = 5;

// Min and max anchors are the same point, so the object sits at a fraction of its parent's size
// and adapts to other screen shapes: in a parent of 540 by 960, {0.2, 0.45} lies 108 along the
// width and 432 along the height.
engine::GameObject& Point(const char* name, engine::GameObject& parent, engine::Vector2 anchor) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// A short spray of the token's colour where an icon lands.
engine::ParticleSystem& Burst(engine::GameObject& anchor, engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create("Burst", &anchor);
    object.AddComponent<engine::RectTransform>();
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.main.duration = 0.5f;
    // Neither looping nor playing on awake, the burst stays silent until something plays it.
    burst.main.loop = false;
    burst.main.playOnAwake = false;
    burst.main.startLifetime = {0.25f, 0.45f};
    burst.main.startSpeed = {80.0f, 180.0f};
    burst.main.startSize = {6.0f, 12.0f};
    burst.main.startColor = colour;
    burst.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {{0.0f, 12}};
    burst.renderer.spriteName = "FX/Sparkle";
    return burst;
}

// One flight of five icons of the sprite, with five bursts and the two control points.
engine::Template FlightTemplate(const std::string& name, const std::string& sprite, engine::Color burstColour,
                                engine::Vector2 mid1, engine::Vector2 mid2) {
    // The captures are copies because the lambda runs on later instantiations, when the arguments
    // of this call are gone.
    return engine::Template{
        name, [sprite, burstColour, mid1, mid2](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetStretch();
            auto& flight = root.AddComponent<DogRescueEventTokenCollectAnimation>();
            engine::GameObject& blocker = engine::GameObject::Create("TapBlocker", &root);
            blocker.AddComponent<engine::RectTransform>().SetStretch();
            // Fully transparent, so the blocker can cover the screen unseen; it starts inactive,
            // and the flight component is given a reference to it.
            blocker.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
            blocker.SetActive(false);
            flight._tapBlockingGO = &blocker;
            flight._mid1 = &Point("Mid1", root, mid1);
            flight._mid2 = &Point("Mid2", root, mid2);
            for (int i = 0; i < kIcons; ++i) {
                engine::GameObject& anchor = engine::GameObject::Create("BurstAnchor", &root);
                flight._currencyCollectPSTransform.emplace_back(
                    &anchor.AddComponent<engine::RectTransform>());
                flight._currencyCollectPS.emplace_back(&Burst(anchor, burstColour));
            }
            for (int i = 0; i < kIcons; ++i) {
                engine::GameObject& object = engine::GameObject::Create("Token", &root);
                object.AddComponent<engine::RectTransform>().SetSizeDelta({44.0f, 44.0f});
                engine::Image& image = object.AddComponent<engine::Image>();
                image.SetSprite(engine::SpriteLibrary::Get(sprite));
                // An icon in flight must not catch taps meant for what lies beneath it.
                image.raycastTarget = false;
                image.preserveAspect = true;
                object.SetActive(false);
                flight._imageList.emplace_back(&image);
            }
        }};
}

}  // namespace

DogRescueAnimationHandler& DogRescueAnimationHandler::Build(engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create("DogRescueAnimationHandler", &parent);
    object.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    object.AddComponent<engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    object.AddComponent<engine::GraphicRaycaster>();
    DogRescueAnimationHandler& handler = object.AddComponent<DogRescueAnimationHandler>();
    // The two flights bend through different parts of the screen: the control points here lie at
    // 0.2 and 0.1 of the width, those of the balloons at 0.75 and 0.35.
    handler.dogRescueTokenAnimation =
        FlightTemplate("DogRescueTokenFlight", "Items/L1_DogRescueToken",
                       engine::Color(0.95f, 0.70f, 0.35f, 1.0f), {0.2f, 0.45f}, {0.1f, 0.2f});
    handler.balloonRiseTokenAnimation =
        FlightTemplate("BalloonRiseTokenFlight", "Items/L1_Balloon", engine::Color(1.0f, 0.45f, 0.55f, 1.0f),
                       {0.75f, 0.45f}, {0.35f, 0.25f});
    return handler;
}

// Returns null, without calling action, when the template has no build function or the copy has no
// flight component; a caller that waits on action has to check the result. end may be null and is
// passed on as a weak reference, so the widget can vanish during the flight without leaving a
// dangling pointer.
DogRescueEventTokenCollectAnimation* DogRescueAnimationHandler::Play(
    const engine::Template& prefab, const ComponentId& itemId, engine::Vector3 itemPosition,
    engine::GameObject* end, int objectCount, float spreadValue, std::function<void()> action) {
    if (!prefab.build) return nullptr;
    engine::GameObject& object = engine::Instantiate(prefab, &gameObject());
    auto* flight = object.GetComponent<DogRescueEventTokenCollectAnimation>();
    if (flight == nullptr) return nullptr;
    flight->PlayCollectAnimation(itemId.stringId, itemPosition, engine::Weak<engine::GameObject>(end),
                                 std::move(action), objectCount, spreadValue);
    return flight;
}

// The target is searched from the board layout at the moment of the call, and each link may be
// missing: no layout, no button or no RewardTargetLocation below it ends in a null target, and the
// flight is still started.
DogRescueEventTokenCollectAnimation* DogRescueAnimationHandler::PlayDogResceEventTokenCollectionAnimation(
    const ComponentId& itemId, engine::Vector3 itemPosition, int objectCount, float spreadValue,
    std::function<void()> action) {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* button = layout != nullptr ? layout->dogRescueEventProgressCoreButton.Get() : nullptr;
    RewardTargetLocation* target =
        button != nullptr ? button->GetComponentInChildren<RewardTargetLocation>(true) : nullptr;
    return Play(dogRescueTokenAnimation, itemId, itemPosition,
                target != nullptr ? &target->Target() : nullptr, objectCount, spreadValue, std::move(action));
}

DogRescueEventTokenCollectAnimation* DogRescueAnimationHandler::PlayBalloonRiseEventTokenCollectionAnimation(
    const ComponentId& itemId, engine::Vector3 itemPosition, int objectCount, float spreadValue,
    std::function<void()> action) {
    BalloonRiseProgressView* widget = BalloonRiseHandler::ProgressView();
    RewardTargetLocation* target = widget != nullptr ? widget->rewardTargetLocation.Get() : nullptr;
    return Play(balloonRiseTokenAnimation, itemId, itemPosition,
                target != nullptr ? &target->Target() : nullptr, objectCount, spreadValue, std::move(action));
}

}  // namespace game
