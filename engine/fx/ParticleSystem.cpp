/*
 * Each step of Simulate moves and ages the live particles, then emits new ones, then checks
 * whether the effect has run out. Update calls it with the frame's time, after starting any
 * automatic play. Timed bursts, the steady rate and direct Emit calls all end in EmitOne, which
 * appends to particles_. The play flags are separate from the particles, so a stopped system keeps
 * simulating until its last particle is gone.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;  // units per second², downward

// Equal bounds return without touching the generator, so turning a constant setting into a range
// shifts later draws under the same seed.
float Draw(RandomGenerator& random, const ParticleSystem::FloatRange& range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

// Runs from 0 at birth to 1 at the end: a start of 5 seconds with 2 left gives 1 - 0.4 = 0.6. A
// lifetime of zero or less counts as spent, which also avoids dividing by zero.
float Age01(const ParticleSystem::Particle& particle) {
    if (particle.startLifetime <= 0.0f) return 1.0f;
    return Clamp01(1.0f - particle.remainingLifetime / particle.startLifetime);
}

EnabledRegistry<ParticleSystem>& Enabled() {
    static EnabledRegistry<ParticleSystem> registry;
    return registry;
}

}  // namespace

// The particles, play flags, cycle state and random generator are left out on purpose of the list
// and take their default values.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      renderer(other.renderer) {}

// ---- lifecycle ----

std::vector<ParticleSystem*> ParticleSystem::AllEnabled() {
    return Enabled().ActiveAndEnabled();
}

void ParticleSystem::OnEnable() {
    Enabled().Add(*this);
    // Only noted here: Update reads playOnAwake later, so settings changed between enabling and
    // the first frame still count.
    playOnEnable_ = true;
}

void ParticleSystem::OnDisable() {
    Enabled().Remove(*this);
    // A hidden effect is not resumed half-way when its object shows again.
    playing_ = false;
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    if (playOnEnable_) {
        playOnEnable_ = false;
        if (main.playOnAwake) PlaySelf();
    }
    Simulate(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// ---- control ----

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    // The const_cast lets IsAlive, which is const, share this list with Play, Stop and Clear,
    // which change the systems in it.
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->PlaySelf();
}

// Particles left from an earlier play stay alive beside the new cycle's. Resetting finished_ lets
// the stop action run again for this play.
void ParticleSystem::PlaySelf() {
    playOnEnable_ = false;  // an explicit play stands for the automatic one
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    playedOnce_ = true;
    finished_ = false;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    burstsFired_.assign(emission.bursts.size(), false);
}

// Also cancels an automatic play that has not happened yet. The stop action is not run here but by
// FinishIfDone, in a later Simulate that finds no particles left.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->playing_ = false;
        system->emitting_ = false;
        system->playOnEnable_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren)) {
        if (system->emitting_ || !system->particles_.empty()) return true;
    }
    return false;
}

// ---- particles ----

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // A vector that is not empty keeps its size: with 10 entries and 25 live particles the first
    // 10 are copied. With more entries than particles the rest keep their old contents, so callers
    // must go by the returned count.
    if (out.empty()) out.resize(particles_.size());
    size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // A negative count takes the whole list and a too large one is cut to it. maxParticles is not
    // applied here; EmitOne adds nothing until the number falls below it.
    size_t n = count < 0 ? particles.size() : std::min(particles.size(), static_cast<size_t>(count));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.startSize;
    return particle.startSize * sizeOverLifetime.size.Evaluate(Age01(particle));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.color;
    return particle.color * colorOverLifetime.color.Evaluate(Age01(particle));
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == SimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

// ---- simulation ----

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    // Moving comes before emission, so particles born in this step are first aged and moved in the
    // next one.
    Move(seconds);
    if (emitting_) RunEmission(seconds);
    FinishIfDone();
}

void ParticleSystem::Move(float seconds) {
    if (particles_.empty()) return;
    Vector3 gravity{0.0f, -kGravity * main.gravityModifier, 0.0f};
    // Local particles are stored in the object's space, so world-down is turned into that space to
    // keep them falling downward when the object is rotated.
    if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(gravity);
    Vector3 gravityStep = gravity * seconds;
    // Survivors are packed to the front in their order: if the second of three expires, the third
    // moves to index 1 and the list shrinks to 2.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity = p.velocity + gravityStep;
        p.position = p.position + p.velocity * seconds;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::RunEmission(float seconds) {
    // The lower bound keeps the loop below advancing: with a duration of zero, a looping system
    // would never leave it.
    float cycle = std::max(main.duration, 0.0001f);
    // The burst list is a public field and may change during a play; added entries start as not
    // yet fired.
    if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), false);
    float from = cycleTime_;
    float to = cycleTime_ + seconds;
    // Each pass covers the part of the step that lies in one cycle. With a duration of 5, a cycle
    // time of 4.9 and a step of 0.3, the first pass covers 4.9 to 5 and the second 0 to 0.2.
    while (true) {
        float end = std::min(to, cycle);
        if (emission.enabled) {
            for (size_t i = 0; i < emission.bursts.size(); ++i) {
                // end never exceeds the cycle, so a burst timed after the duration does not fire.
                if (burstsFired_[i] || emission.bursts[i].time > end) continue;
                burstsFired_[i] = true;
                Emit(emission.bursts[i].count);
            }
            // The fraction is carried between steps: 10 per second at 0.016 seconds adds 0.16 each
            // time, so the seventh step reaches 1.12, emits one and keeps 0.12.
            rateCarry_ += std::max(emission.rateOverTime, 0.0f) * (end - from);
            int owed = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(owed);
            Emit(owed);
        }
        if (to < cycle) {
            cycleTime_ = to;
            return;
        }
        if (!main.loop) {
            cycleTime_ = cycle;
            emitting_ = false;
            return;
        }
        to -= cycle;
        from = 0.0f;
        std::fill(burstsFired_.begin(), burstsFired_.end(), false);
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 position;
    Vector3 direction;
    switch (shape.shapeType) {
        case ShapeType::Point: {
            float angle = random_.Range(0.0f, kTwoPi);
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            break;
        }
        case ShapeType::Circle: {
            Vector2 offset = random_.InsideUnitCircle() * shape.radius;
            position = {offset.x, offset.y, 0.0f};
            Vector2 away = offset.Normalized();
            // An offset at the very centre has no outward direction, so a random one is chosen.
            if (away.SqrMagnitude() == 0.0f) {
                float angle = random_.Range(0.0f, kTwoPi);
                away = {std::cos(angle), std::sin(angle)};
            }
            direction = {away.x, away.y, 0.0f};
            break;
        }
        case ShapeType::Box:
            // Subtracting 0.5 centres the box on the origin: with boxSize.x of 4, a Value of 0.75
            // gives x = 1.
            position = {(random_.Value() - 0.5f) * shape.boxSize.x,
                        (random_.Value() - 0.5f) * shape.boxSize.y,
                        (random_.Value() - 0.5f) * shape.boxSize.z};
            direction = Vector3::Up();
            break;
    }
    Particle p;
    float speed = Draw(random_, main.startSpeed);
    p.position = position;
    p.velocity = direction * speed;
    // Converted once, at birth, so the object's later movement does not carry the particle along.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speed;
    }
    p.rotation = {0.0f, 0.0f, Draw(random_, main.startRotation)};
    p.startLifetime = Draw(random_, main.startLifetime);
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(random_, main.startSize);
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::FinishIfDone() {
    if (emitting_ || !particles_.empty()) return;
    playing_ = false;
    // Without playedOnce_, a system that was never played would run its stop action just for being
    // empty; finished_ limits the action to once per play.
    if (!playedOnce_ || finished_) return;
    finished_ = true;
    switch (main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Destroy:
            engine::Destroy(gameObject());
            break;
        case StopAction::Disable:
            gameObject().SetActive(false);
            break;
    }
}

}  // namespace engine
