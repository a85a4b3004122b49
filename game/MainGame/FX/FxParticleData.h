#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/json/JsonMath.h"

namespace game {

/// One authored particle effect of the board, read from content/FX/Particles.json
/// and turned into a particle-system template. Times in seconds, sizes in world
/// units (one cell is about one unit on the board).
struct FxParticleData {
    std::string name;                           // the template's object name; unique in the file
    float duration = 0.5f;                      // one emission cycle, > 0
    bool loop = false;                          // a looping effect is removed only by its owner
    engine::Vector2 startLifetime{0.4f, 0.6f};  // min, max; max > 0
    engine::Vector2 startSpeed{1.0f, 2.0f};
    engine::Vector2 startSize{0.1f, 0.2f};
    engine::Vector2 startRotation{0.0f, 0.0f};  // degrees about z
    engine::Color startColor = engine::Color::White();
    float gravityModifier = 0.0f;
    float rateOverTime = 0.0f;            // particles per second
    std::vector<engine::Vector2> bursts;  // each (time in the cycle, count ≥ 1)
    int shape = 0;                        // 0 point, 1 circle, 2 box
    float radius = 0.3f;                  // circle
    engine::Vector3 boxSize{1.0f, 1.0f, 0.0f};
    engine::AnimationCurve sizeOverLifetime;             // empty: constant
    engine::Color endColor = engine::Color(1, 1, 1, 0);  // tint at the end of a life (fades when alpha 0)
    std::string sprite;                                  // empty: a plain square
    int sortingOrder = 25;                               // within the board's items and covers
    bool destroyWhenDone = false;                        // removes its own object once emptied
    bool playOnAwake = false;                            // plays on its first frame without being told

    /// A template object named `name` holding the particle system.
    engine::Template MakeTemplate() const;
    /// Writes these settings into a live system (for markers that are children, not templates).
    void Apply(engine::ParticleSystem& system) const;
    /// Life of one play: duration plus the start lifetime's maximum.
    float Life() const { return duration + startLifetime.y; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FxParticleData, name, duration, loop, startLifetime,
                                                startSpeed, startSize, startRotation, startColor,
                                                gravityModifier, rateOverTime, bursts, shape, radius, boxSize,
                                                sizeOverLifetime, endColor, sprite, sortingOrder,
                                                destroyWhenDone, playOnAwake)

}  // namespace game
