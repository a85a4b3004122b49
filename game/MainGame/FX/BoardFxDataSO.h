#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/json/JsonMath.h"
#include "game/MainGame/FX/FxParticleData.h"
#include "game/MainGame/FX/ItemAnimationDataSO.h"

namespace game {

/// The board's motion and effect tuning, read from content/FX/BoardFx.json, with the
/// particle effects of content/FX/Particles.json. Rates are progress per second
/// (a phase lasts 1 / rate), times are seconds. Loaded with the board content and
/// shared by every board entry.
struct BoardFxDataSO {
    struct ItemIn {
        engine::AnimationCurve x_Curve, y_Curve, scaleCurve, scaleCurve2;
        float itemDropspeed = 0.35f;  // seconds of the arc phase, > 0
        float wrongDropspeed = 5.0f;  // rate, > 0
        float distance = 5.0f;        // world units past the target
    };
    struct Slide {
        float speed = 6.0f;  // rate, > 0
    };
    struct Spawn {
        engine::AnimationCurve scaleCurve, rotationCurve;
        float speed = 4.0f;  // rate, > 0
        float zRotation = 10.0f;
    };
    struct Wobble {
        float speed = 4.0f;  // rate, > 0
        engine::AnimationCurve wabbleCurve, wabbleCurve2, rotationCurve;
        float zRotation = 0.0f;
    };
    struct Merging {
        int tierToStart = 1;
        std::vector<std::string> effects;  // particle names, by level from tierToStart
        std::string itemMergingIndication, sourceItemIndication, defaultItemSpawnEffect, degradationEffect,
            destroyEffect, BubbleBurstEffect, storageOutEffect, boxOpenEffect, timerEffect;
    };
    struct TwoItem {
        float _amount = 0.12f;
        float _speed = 2.0f;  // rate, > 0
        engine::AnimationCurve _curve;
    };
    struct CoolDown {
        engine::AnimationCurve _timerCurve;
        float _timerInSpeed = 4.0f, _timerOutSpeed = 4.0f, _timerHoldTime = 0.2f, _timerfillSpeed = 4.0f;
    };
    struct Cloud {
        float animationTime = 0.6f;  // seconds, > 0
        engine::AnimationCurve moveAnimationCurve, alphaAnimationCurve;
        float endAlpha = 0.0f;
    };
    struct Bubble {
        engine::Vector2 offset{0.0f, 1.0f};
        engine::Vector2 timeOff{-1.0f, 1.0f};
        float flow = 0.03f;  // "_Flow" of the bubble material: uv per second the shimmer drifts
    };
    struct Energy {
        engine::AnimationCurve _scaleCurve, _alphaCurve;
        float _animationTime = 0.8f;  // seconds per pulse, > 0
        float _delay = 0.6f;
    };
    struct HighLight {
        float _speed = 1.0f, _startValue = 0.4f, _endvalue = 1.0f, _rotationSpeed = 45.0f;
        float _goButtonAnimationSpeed = 3.0f, _goButtonDelay = 1.5f, _scaleSpeed = 3.0f;
        engine::AnimationCurve _glowCurve, _goButtonScaleCurve, _glowScaleCurve;
    };

    ItemIn itemIn;
    Slide slide;
    Spawn spawn;
    Wobble wobble;
    Merging merging;
    ItemAnimationDataSO blink;
    TwoItem twoItem;
    CoolDown coolDown;
    Cloud cloud;
    Bubble bubble;
    engine::Vector3 rotationOffset{0.0f, 0.0f, 40.0f};  // the board's turning marks, degrees per second
    Energy energy;
    HighLight highLight;

    std::map<std::string, FxParticleData> particles;  // by name

    /// The named particle, or none for an empty name.
    const FxParticleData* Particle(const std::string& name) const;

    /// Reads FX/BoardFx and FX/Particles; throws engine::ContentError naming the
    /// asset and the field (a rate not above 0, a particle name that does not exist, ...).
    static std::shared_ptr<const BoardFxDataSO> Load(const engine::ContentFolder& folder);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::ItemIn, x_Curve, y_Curve, scaleCurve,
                                                scaleCurve2, itemDropspeed, wrongDropspeed, distance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Slide, speed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Spawn, scaleCurve, rotationCurve, speed,
                                                zRotation)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Wobble, speed, wabbleCurve, wabbleCurve2,
                                                rotationCurve, zRotation)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Merging, tierToStart, effects,
                                                itemMergingIndication, sourceItemIndication,
                                                defaultItemSpawnEffect, degradationEffect, destroyEffect,
                                                BubbleBurstEffect, storageOutEffect, boxOpenEffect,
                                                timerEffect)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::TwoItem, _amount, _speed, _curve)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::CoolDown, _timerCurve, _timerInSpeed,
                                                _timerOutSpeed, _timerHoldTime, _timerfillSpeed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Cloud, animationTime, moveAnimationCurve,
                                                alphaAnimationCurve, endAlpha)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Bubble, offset, timeOff, flow)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::Energy, _scaleCurve, _alphaCurve,
                                                _animationTime, _delay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO::HighLight, _speed, _startValue, _endvalue,
                                                _rotationSpeed, _goButtonAnimationSpeed, _goButtonDelay,
                                                _scaleSpeed, _glowCurve, _goButtonScaleCurve, _glowScaleCurve)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoardFxDataSO, itemIn, slide, spawn, wobble, merging, blink,
                                                twoItem, coolDown, cloud, bubble, rotationOffset, energy,
                                                highLight)

}  // namespace game
