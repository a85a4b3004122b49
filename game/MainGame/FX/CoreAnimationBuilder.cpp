/*
 * Attaches effect components to game objects and copies their tuning out of BoardFxDataSO. Build
 * makes the shared set once per board root: the motions and particles go under one "Animations"
 * object with the manager that points to them, and the hint finders go on the hint manager's own
 * object. The Add methods each equip a single object. AddCloud is handed its data; the others ask
 * CoreAnimationManager::Fx(), which may give null, and then either add nothing or leave the new
 * component at its defaults.
 */
#include "game/MainGame/FX/CoreAnimationBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/material/Material.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/FX/BubbleShader.h"
#include "game/MainGame/FX/CloudAnimationPlayer.h"
#include "game/MainGame/FX/CommonEnergyAnimation.h"
#include "game/MainGame/FX/CoolDownTimerEffect.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/EmptyBoxUnlockAnimation.h"
#include "game/MainGame/FX/ItemBlinkAnimation.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSlideAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/FX/OrderCompleteHighLightAnimation.h"
#include "game/MainGame/FX/Rotator.h"
#include "game/MainGame/FX/StorageOutEffect.h"
#include "game/MainGame/FX/TwoItemMergeIndicatAnimation.h"
#include "game/MainGame/FX/WobbleAnimation.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/ItemMergeIndicator/SingleItemFinder.h"
#include "game/MainGame/ItemMergeIndicator/TwoMergableItemFinder.h"
#include "game/MainGame/UI/Timer.h"

namespace game {
namespace {

// A 32 x 32 sprite of one unit, each pixel's colour given by its offset from the centre.
engine::SpritePtr Painted(const std::string& name,
                          const std::function<engine::Color(float, float)>& colourAt) {
    constexpr int kSize = 32;
    std::vector<engine::Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        // The centre lies at 15.5, between the middle pixels, so offsets run from -15.5 to 15.5 in
        // whole steps and are never 0.
        for (int x = 0; x < kSize; ++x)
            pixels[y * kSize + x] = engine::Color32(colourAt(x - (kSize - 1) * 0.5f, y - (kSize - 1) * 0.5f));
    }
    engine::SpriteInfo info;
    info.pixelsPerUnit = static_cast<float>(kSize);
    return engine::Sprite::FromPixels(name, kSize, kSize, pixels, info);
}

// Four soft rays crossing at the centre, for the turning glow behind a ready mark.
engine::SpritePtr RaysSprite() {
    static const engine::SpritePtr sprite = Painted("Board/ReadyRays", [](float dx, float dy) {
        // r reaches 1 at 16 pixels from the centre. The corners lie at about 1.37, where 1 - r
        // would turn the alpha negative, hence the cut to 0 below.
        float r = std::sqrt(dx * dx + dy * dy) / 16.0f;
        // Each term is a bar along one axis, fading to nothing 2.5 pixels to either side; taking
        // the larger keeps the crossing from adding up. At (0.5, 8.5) the ray is 0.8 and r about
        // 0.53, so the alpha is 0.8 * 0.47 * 0.8, about 0.3.
        float ray = std::max(std::max(0.0f, 1.0f - std::fabs(dx) / 2.5f),
                             std::max(0.0f, 1.0f - std::fabs(dy) / 2.5f));
        return engine::Color(1.0f, 0.92f, 0.45f, r > 1.0f ? 0.0f : ray * (1.0f - r) * 0.8f);
    });
    return sprite;
}

// A translucent bubble skin with a bright spot up left, so its drifting offset shows as a shimmer.
engine::SpritePtr BubbleSkinSprite() {
    static const engine::SpritePtr sprite = Painted("Board/BubbleSkin", [](float dx, float dy) {
        // The spot is centred on the pixel at (-5.5, 5.5) and gone 7 pixels from it. Halfway out,
        // at 3.5 pixels, spot is 0.5 and the alpha lies midway between 0.4 and 0.85, at 0.625.
        float sx = dx + 5.5f, sy = dy - 5.5f;
        float spot = std::max(0.0f, 1.0f - std::sqrt(sx * sx + sy * sy) / 7.0f);
        return engine::Color::Lerp(engine::Color(0.75f, 0.9f, 1.0f, 0.4f),
                                   engine::Color(1.0f, 1.0f, 1.0f, 0.85f), spot);
    });
    return sprite;
}

engine::Template ParticleTemplate(const BoardFxDataSO& fx, const std::string& name) {
    const FxParticleData* particle = fx.Particle(name);
    // A name the data does not know gives an empty template rather than an error, so the board is
    // still built without that effect.
    return particle != nullptr ? particle->MakeTemplate() : engine::Template{};
}

void BuildMotion(engine::GameObject& animations, engine::GameObject& flying, const BoardFxDataSO& fx,
                 CoreAnimationManager& manager) {
    // Made first because the drop-in motion below keeps a pointer to it.
    WobbleAnimation& wobble = animations.AddComponent<WobbleAnimation>();
    wobble._speed = fx.wobble.speed;
    wobble._wabbleCurve = fx.wobble.wabbleCurve;
    wobble._wabbleCurve2 = fx.wobble.wabbleCurve2;
    wobble._rotationCurve = fx.wobble.rotationCurve;
    wobble._zRotation = fx.wobble.zRotation;

    ItemInAnimation& in = animations.AddComponent<ItemInAnimation>();
    in._parentTransform = &flying;
    in._x_Curve = fx.itemIn.x_Curve;
    in._y_Curve = fx.itemIn.y_Curve;
    in._scaleCurve = fx.itemIn.scaleCurve;
    in._scaleCurve2 = fx.itemIn.scaleCurve2;
    in._itemDropspeed = fx.itemIn.itemDropspeed;
    in._wrongDropspeed = fx.itemIn.wrongDropspeed;
    in.distance = fx.itemIn.distance;
    in.WobbleAnimation = &wobble;

    ItemSpawnAnimation& spawn = animations.AddComponent<ItemSpawnAnimation>();
    spawn._scaleCurve = fx.spawn.scaleCurve;
    spawn._rotationCurve = fx.spawn.rotationCurve;
    spawn._speed = fx.spawn.speed;
    spawn._zRotation = fx.spawn.zRotation;

    ItemSlideAnimation& slide = animations.AddComponent<ItemSlideAnimation>();
    slide._parentTransform = &flying;
    slide._speed = fx.slide.speed;

    ItemStorageOutAnimation& storageOut = animations.AddComponent<ItemStorageOutAnimation>();
    if (const FxParticleData* particle = fx.Particle(fx.merging.storageOutEffect)) {
        // Copied because the next line changes it: the loop flag must not reach the shared data,
        // which other users of the same particle read. The lambda then carries its own copy for
        // each object it builds.
        FxParticleData data = *particle;
        data.loop = true;  // it shows for as long as its removal waits
        storageOut._storageOutEffect =
            engine::Template{data.name, [data](engine::GameObject& root) {
                                 data.Apply(root.AddComponent<engine::ParticleSystem>());
                                 root.AddComponent<StorageOutEffect>();
                             }};
    }

    manager.itemInAnimation = &in;
    manager.itemSpawnAnimation = &spawn;
    manager.itemSlideAnimation = &slide;
    manager.itemStorageOutAnimation = &storageOut;
    manager.wobbleAnimation = &wobble;
}

void BuildParticles(engine::GameObject& animations, const BoardFxDataSO& fx, CoreAnimationManager& manager) {
    engine::GameObject& object = engine::GameObject::Create("Particles", &animations);
    CoreItemMergingAnimation& particles = object.AddComponent<CoreItemMergingAnimation>();
    particles.tierToStart = fx.merging.tierToStart;
    // Every name takes a slot, an unknown one as an empty template, so positions in effects stay
    // in line with positions in the data.
    for (const std::string& name : fx.merging.effects)
        particles.effects.push_back(ParticleTemplate(fx, name));
    particles.sourceItemIndication = ParticleTemplate(fx, fx.merging.sourceItemIndication);
    particles.defaultItemSpawnEffect = ParticleTemplate(fx, fx.merging.defaultItemSpawnEffect);
    particles.degradationEffect = ParticleTemplate(fx, fx.merging.degradationEffect);
    particles.destroyEffect = ParticleTemplate(fx, fx.merging.destroyEffect);
    particles.BubbleBurstEffect = ParticleTemplate(fx, fx.merging.BubbleBurstEffect);
    if (const FxParticleData* marker = fx.Particle(fx.merging.itemMergingIndication)) {
        // Unlike the templates above, the marker is one live object, reused in place. It is made
        // inactive so that it stays hidden until something activates it.
        engine::GameObject& markerObject = engine::GameObject::Create("MergeMarker", &object);
        engine::ParticleSystem& system = markerObject.AddComponent<engine::ParticleSystem>();
        marker->Apply(system);
        markerObject.SetActive(false);
        particles.itemMergingIndication = &system;
    }
    manager.coreItemMergingAnimation = &particles;
}

void BuildHints(ItemMergeHintManager& hint, const BoardFxDataSO& fx) {
    engine::GameObject& object = hint.gameObject();
    ItemBlinkAnimation& blink = object.AddComponent<ItemBlinkAnimation>();
    // The blink gets its own copy of the settings and so does not depend on how long fx lives.
    blink._itemAnimationDataSO = std::make_shared<ItemAnimationDataSO>(fx.blink);
    TwoItemMergeIndicatAnimation& nudge = object.AddComponent<TwoItemMergeIndicatAnimation>();
    nudge._amount = fx.twoItem._amount;
    nudge._speed = fx.twoItem._speed;
    nudge._curve = fx.twoItem._curve;
    SingleItemFinder& single = object.AddComponent<SingleItemFinder>();
    single._itemBlinkAnimation = &blink;
    // The pair finder may already sit on the hint manager's object; it is reused so that the
    // object does not end up with two.
    TwoMergableItemFinder* pair = object.GetComponent<TwoMergableItemFinder>();
    if (pair == nullptr) pair = &object.AddComponent<TwoMergableItemFinder>();
    pair->_twoItemMergeIndicatAnimation = &nudge;
    // Replaces whatever the list held and fixes the order, single item first and then the pair.
    hint._baseItemFinders = {&single, pair};
}

}  // namespace

// fx must not be null, because it is dereferenced for every builder below; the null checks in the
// Add methods have no counterpart here.
CoreAnimationManager& CoreAnimationBuilder::Build(engine::GameObject& root, engine::GameObject& boardParent,
                                                  std::shared_ptr<const BoardFxDataSO> fx,
                                                  ItemMergeHintManager& hint) {
    engine::GameObject& animations = engine::GameObject::Create("Animations", &root);
    CoreAnimationManager& manager = animations.AddComponent<CoreAnimationManager>();
    // The manager shares ownership of the data, while the builders below only read it. Its
    // pointers to the animations are filled in by BuildMotion and BuildParticles, so it is
    // complete only when Build returns.
    manager.fx = fx;
    // Placed under the board's parent and not under "Animations"; the drop-in and slide motions
    // both receive it as their parent transform.
    engine::GameObject& flying = engine::GameObject::Create("Flying", &boardParent);
    BuildMotion(animations, flying, *fx, manager);
    BuildParticles(animations, *fx, manager);
    BuildHints(hint, *fx);
    return manager;
}

// The sprite renderer and start alpha are not set here: the player's Awake takes both from the
// cover's own object, so the cover needs a SpriteRenderer with its final alpha by then.
void CoreAnimationBuilder::AddCloud(engine::GameObject& cover, const BoardFxDataSO& fx) {
    CloudAnimationPlayer& cloud = cover.AddComponent<CloudAnimationPlayer>();
    cloud.animationTime = fx.cloud.animationTime;
    cloud.moveAnimationCurve = fx.cloud.moveAnimationCurve;
    cloud.alphaAnimationCurve = fx.cloud.alphaAnimationCurve;
    cloud.endAlpha = fx.cloud.endAlpha;
}

void CoreAnimationBuilder::AddClockEffects(engine::GameObject& item, Timer& timer,
                                           engine::GameObject* energyMark) {
    const BoardFxDataSO* fx = CoreAnimationManager::Fx();
    // The mark is optional. Without one the pulse is left out, but the clock effect below is still
    // added and simply has no mark to reveal.
    if (energyMark != nullptr && fx != nullptr) {
        CommonEnergyAnimation& energy = energyMark->AddComponent<CommonEnergyAnimation>();
        energy._energySprite = energyMark->GetComponent<engine::SpriteRenderer>();
        energy._scaleCurve = fx->energy._scaleCurve;
        energy._alphaCurve = fx->energy._alphaCurve;
        energy._animationTime = fx->energy._animationTime;
        energy._delay = fx->energy._delay;
        // The pulse grows to the scale the mark has at this call, so a caller must size the mark
        // before calling; a later change would be overwritten by the pulse.
        energy.fullScale = energyMark->transform().localScale();
        timer._energyAnimation = &energy;
    }
    if (fx == nullptr) return;
    CoolDownTimerEffect& effect = item.AddComponent<CoolDownTimerEffect>();
    effect._timer = &timer;
    effect._energyAnimation = energyMark;
    effect._timerCurve = fx->coolDown._timerCurve;
    effect._timerInSpeed = fx->coolDown._timerInSpeed;
    effect._timerOutSpeed = fx->coolDown._timerOutSpeed;
    effect._timerHoldTime = fx->coolDown._timerHoldTime;
    effect._timerfillSpeed = fx->coolDown._timerfillSpeed;
    // When the data has no such particle _timerPs stays empty, and the effect drains the clock
    // without a burst.
    if (const FxParticleData* particle = fx->Particle(fx->merging.timerEffect)) {
        engine::GameObject& psObject = engine::GameObject::Create("TimerPs", &item);
        particle->Apply(psObject.AddComponent<engine::ParticleSystem>());
        effect._timerPs = psObject.GetComponent<engine::ParticleSystem>();
    }
    // Timer and effect now refer to each other: the effect reads the clock and fill through the
    // timer, and the timer reaches the effect through this link.
    timer._coolDownTimerEffect = &effect;
}

void CoreAnimationBuilder::AddBubbleShimmer(engine::GameObject& item, engine::SpriteRenderer& renderer) {
    // Made once, on the first call, and shared by every bubble as the starting material. Its z and
    // w are placeholders that BubbleShader redraws for each bubble, while x and y stay at 1.
    static const engine::MaterialPtr shared = [] {
        engine::MaterialPtr material = engine::Material::Create("Bubble", "Bubble");
        material->SetVector("_Noise_ST", engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f));
        return material;
    }();
    const BoardFxDataSO* fx = CoreAnimationManager::Fx();
    if (fx == nullptr) return;
    renderer.sprite = BubbleSkinSprite();
    // Has to come before material(), which hands out this renderer's own instance. The flow, and
    // later the random offsets, are written to that instance, so bubbles do not overwrite one
    // another's values.
    renderer.materials.SetSharedMaterial(shared);
    renderer.materials.material()->SetFloat("_Flow", fx->bubble.flow);
    BubbleShader& shimmer = item.AddComponent<BubbleShader>();
    shimmer.offset = fx->bubble.offset;
    shimmer.timeOff = fx->bubble.timeOff;
    // Until this is set the component's OnEnable finds no renderer and draws nothing, so the
    // offsets come from an enable that follows.
    shimmer.spriteRenderer = &renderer;
}

void CoreAnimationBuilder::AddOrderHighLight(engine::GameObject& glowObject, engine::GameObject& glowImage,
                                             engine::GameObject* goButton) {
    OrderCompleteHighLightAnimation& glow = glowObject.AddComponent<OrderCompleteHighLightAnimation>();
    glow._glowImage = glowImage.GetComponent<engine::Image>();
    if (goButton != nullptr) glow._goButton = goButton->GetComponent<engine::Button>();
    const BoardFxDataSO* fx = CoreAnimationManager::Fx();
    // Without data the glow still has its image and button and runs on the component's own default
    // tuning.
    if (fx == nullptr) return;
    const BoardFxDataSO::HighLight& tune = fx->highLight;
    glow._speed = tune._speed;
    glow._startValue = tune._startValue;
    glow._endvalue = tune._endvalue;
    glow._rotationSpeed = tune._rotationSpeed;
    glow._goButtonAnimationSpeed = tune._goButtonAnimationSpeed;
    glow._goButtonDelay = tune._goButtonDelay;
    glow._scaleSpeed = tune._scaleSpeed;
    glow._glowCurve = tune._glowCurve;
    glow._goButtonScaleCurve = tune._goButtonScaleCurve;
    glow._glowScaleCurve = tune._glowScaleCurve;
}

void CoreAnimationBuilder::AddBoxBurst(engine::GameObject& box) {
    const BoardFxDataSO* fx = CoreAnimationManager::Fx();
    const FxParticleData* particle = fx != nullptr ? fx->Particle(fx->merging.boxOpenEffect) : nullptr;
    // A box without this particle gets no EmptyBoxUnlockAnimation at all, so code that looks for
    // one on a box must allow for finding none.
    if (particle == nullptr) return;
    engine::GameObject& burst = engine::GameObject::Create("OpenBurst", &box);
    engine::ParticleSystem& system = burst.AddComponent<engine::ParticleSystem>();
    particle->Apply(system);
    box.AddComponent<EmptyBoxUnlockAnimation>()._ps = &system;
}

void CoreAnimationBuilder::AddReadyRays(engine::GameObject& mark, int order) {
    engine::GameObject& rays = engine::GameObject::Create("Rays", &mark);
    // The sprite is one unit wide, so the rays span 1.8 of the mark's local units and grow or
    // shrink with the mark.
    rays.transform().SetLocalScale({1.8f, 1.8f, 1.0f});
    engine::SpriteRenderer& renderer = rays.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = RaysSprite();
    renderer.sortingOrder = order;
    Rotator& rotator = rays.AddComponent<Rotator>();
    // The rays are added even without data; the rotator then keeps its default offset.
    if (const BoardFxDataSO* fx = CoreAnimationManager::Fx()) rotator.rotationOffset = fx->rotationOffset;
}

}  // namespace game
