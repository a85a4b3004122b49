#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"

namespace engine {

/// A spray of short-lived sprites: emits particles over time and in bursts
/// from a point, circle or box, moves them under their speed and gravity, fades
/// and sizes them over their life, and removes each one when its lifetime is
/// spent. Settings are public fields set by a template or by code; the live
/// particles can be read and rewritten. Lives on its object; a template that
/// must remove itself uses stopAction Destroy. Simulated in its own Update, so
/// it pauses while its object is inactive; disabling it clears its particles.
/// Renderers read spriteName, the sorting fields and the live particles.
class ParticleSystem final : public Behaviour {
public:
    /// A number drawn uniformly between two bounds for each new particle.
    struct FloatRange {
        float min = 0.0f;
        float max = 0.0f;
        FloatRange() = default;
        FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
        FloatRange(float low, float high) : min(low), max(high) {}
    };

    enum class SimulationSpace {
        Local,  // particles move with the system's object
        World,  // particles stay where they were emitted
    };
    enum class StopAction {
        None,
        Destroy,  // destroys the object once stopped and the last particle is gone
        Disable,  // deactivates the object then
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    enum class ShapeType {
        Point,   // from the centre, in a random direction of the x-y plane
        Circle,  // anywhere inside the radius, moving away from the centre
        Box,     // anywhere inside the box, moving up (+y)
    };

    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle, > 0
        bool loop = true;
        FloatRange startLifetime = 5.0f;  // seconds
        FloatRange startSpeed = 5.0f;     // units per second
        FloatRange startSize = 1.0f;      // units
        FloatRange startRotation = 0.0f;  // degrees about z
        Color startColor = Color::White();
        float gravityModifier = 0.0f;  // times 9.81 units/s² downward (world -y)
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;  // plays on the first frame after each enable
        int maxParticles = 1000;  // emission beyond this many live particles is dropped
        StopAction stopAction = StopAction::None;
        bool useUnscaledTime = false;
    };

    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;   // once per cycle each
    };

    struct ShapeModule {
        ShapeType shapeType = ShapeType::Point;
        float radius = 1.0f;                   // Circle
        Vector3 boxSize = {1.0f, 1.0f, 0.0f};  // Box, full extents
    };

    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // over 0 (born) .. 1 (gone), tints startColor
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;  // multiplier over 0 (born) .. 1 (gone)
    };

    /// What the renderer needs besides the particles.
    struct RendererSettings {
        std::string spriteName;  // empty: a plain square
        std::string sortingLayerName = "Default";
        int sortingOrder = 0;
    };

    /// One live particle, in the system's simulation space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;                // units per second
        Vector3 rotation;                // Euler degrees; 2D renderers use z
        float startLifetime = 1.0f;      // seconds it was born with
        float remainingLifetime = 1.0f;  // seconds left; 0 or less removes it
        float startSize = 1.0f;
        Color color = Color::White();  // its start colour
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RendererSettings renderer;

    ParticleSystem() = default;
    /// Copies the settings; the copy starts with no particles and not playing.
    ParticleSystem(const ParticleSystem& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

    /// Starts a new emission cycle; a system already emitting goes on as it was.
    void Play(bool withChildren = true);
    /// Ends emission; the live particles run out their lives unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle; emission goes on.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    /// From Play until Stop, or until a non-looping system's last particle is gone.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    /// Emitting or with live particles, this system or (when asked) any child one.
    bool IsAlive(bool withChildren = true) const;
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float duration() const { return main.duration; }
    float time() const { return cycleTime_; }  // seconds into the current cycle

    const std::vector<Particle>& Particles() const { return particles_; }
    /// Copies up to out.size() live particles into out (resized when empty); returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles by the first `count` of these (all when -1).
    void SetParticles(const std::vector<Particle>& particles, int count = -1);

    /// The particle's size and colour now, after the over-lifetime modules.
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;
    Vector3 WorldPosition(const Particle& particle) const;

    /// Reseeds this system's own random stream (tests and replays).
    void SetRandomSeed(std::uint32_t seed) { random_.InitState(seed); }
    /// Advances emission and particles by `seconds`: what Update does each frame.
    void Simulate(float seconds);

    /// The active, enabled systems of every world, in the order they were enabled;
    /// systems register themselves, so the drawer needs no walk of the tree.
    static std::vector<ParticleSystem*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();
    void EmitOne();
    void Move(float seconds);
    void RunEmission(float seconds);
    void FinishIfDone();
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool playedOnce_ = false;    // the stop action waits for a play
    bool finished_ = false;      // the stop action ran for this play
    bool playOnEnable_ = false;  // playOnAwake waits for the first frame
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;         // fraction of a particle owed by the rate
    std::vector<bool> burstsFired_;  // per burst, this cycle
};

}  // namespace engine
