/*
 * Runs one particle system in a small test world and checks how many particles it emits, how they
 * age, and what becomes of its object at the end. The fixture sets a quiet baseline of one 1 s
 * cycle, 0.5 s lifetimes and no steady rate, so particles come only from what a test adds. Some
 * tests let world frames drive the system through RunFrames and Advance; others call Emit and
 * Simulate and run no frame. Settings go in before the first frame, because the system starts
 * playing then unless playOnAwake is off.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineWorld.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public EngineWorldTest {
protected:
    ParticleSystemTest() {
        system.SetRandomSeed(7);
        system.main.loop = false;
        system.main.duration = 1.0f;
        system.main.startLifetime = 0.5f;
        system.emission.rateOverTime = 0.0f;
    }

    // Bound before the constructor body runs, so the settings made there reach a component that
    // already exists.
    ParticleSystem& system = Spawn<ParticleSystem>("Sparkle");
};

TEST_F(ParticleSystemTest, BurstGivesThatManyParticlesThatDieAfterTheirLifetime) {
    system.emission.bursts = {{0.0f, 12}};
    system.shape.shapeType = ParticleSystem::ShapeType::Circle;
    system.shape.radius = 2.0f;
    RunFrames(1);  // plays on its first frame: the burst comes at once
    EXPECT_EQ(system.particleCount(), 12);
    for (const ParticleSystem::Particle& p : system.Particles())
        EXPECT_LE(p.position.xy().Magnitude(), 2.0f + 1e-4f);
    // 0.45 s stays inside the 0.5 s lifetime; the 0.1 s after it takes the particles past their
    // end.
    Advance(0.45);
    EXPECT_EQ(system.particleCount(), 12);
    Advance(0.1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.IsEmitting());  // the cycle still runs; its burst was spent
    // The clock now passes 0.45 + 0.1 + 0.5 = 1.05 s, beyond the 1 s cycle, with no particle left
    // to keep the system alive.
    Advance(0.5);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsRateTimesSeconds) {
    system.main.loop = true;
    // Longer than the 2 s run, so no particle dies and the count equals the number emitted: 30 * 2
    // = 60, give or take one at a frame edge.
    system.main.startLifetime = 10.0f;
    system.emission.rateOverTime = 30.0f;
    Advance(2.0);  // looping across two cycles of 1 s
    EXPECT_NEAR(system.particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    system.main.maxParticles = 5;
    system.Emit(8);
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopActionDestroyWaitsForTheLastParticle) {
    system.main.loop = true;
    system.main.stopAction = ParticleSystem::StopAction::Destroy;
    system.emission.bursts = {{0.0f, 3}};
    // Held weakly because the test outlives the object: once it is destroyed, only this handle may
    // still be asked, not the system reference.
    engine::Weak<engine::GameObject> object = &system.gameObject();
    RunFrames(1);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    Advance(0.3);
    EXPECT_EQ(system.particleCount(), 3);  // the stopped particles live on
    EXPECT_NE(object.Get(), nullptr);
    Advance(0.3);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(ParticleSystemTest, NonLoopingSystemDestroysItselfAfterItsCycle) {
    system.main.stopAction = ParticleSystem::StopAction::Destroy;
    system.emission.bursts = {{0.9f, 2}};
    engine::Weak<engine::GameObject> object = &system.gameObject();
    Advance(1.2);  // the cycle ended at 1 s; the particles born at 0.9 s live to 1.4 s
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_NE(object.Get(), nullptr);
    Advance(0.3);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(ParticleSystemTest, SetParticlesChangesAreKept) {
    system.main.gravityModifier = 1.0f;
    system.main.startLifetime = 5.0f;
    system.Emit(3);
    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(system.GetParticles(particles), 3);
    particles[0].position = {4.0f, 0.0f, 0.0f};
    particles[0].velocity = {1.0f, 0.0f, 0.0f};
    particles[0].rotation = {0.0f, 0.0f, 90.0f};
    particles[1].remainingLifetime = 0.0f;  // removed on the next step
    // GetParticles filled a separate vector, so the edits count only once they are handed back
    // here.
    system.SetParticles(particles);

    // One step of 0.5 s gives x = 4 + 1 * 0.5 = 4.5 and leaves 5 - 0.5 = 4.5 s of life. The
    // particle at index 1 has gone, so two remain.
    system.Simulate(0.5f);
    ASSERT_EQ(system.particleCount(), 2);
    const ParticleSystem::Particle& moved = system.Particles()[0];
    EXPECT_NEAR(moved.position.x, 4.5f, 1e-4f);
    EXPECT_NEAR(moved.velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(moved.rotation.z, 90.0f);
    EXPECT_NEAR(moved.remainingLifetime, 4.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildren) {
    system.main.playOnAwake = false;
    auto& child = engine::GameObject::Create("Glow", &system.gameObject()).AddComponent<ParticleSystem>();
    child.main.playOnAwake = false;
    child.main.loop = true;
    child.emission.bursts = {{0.0f, 4}};
    RunFrames(2);
    EXPECT_FALSE(child.IsAlive());
    system.Play();
    RunFrames(1);
    EXPECT_EQ(child.particleCount(), 4);
    EXPECT_TRUE(system.IsAlive());  // through its child
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheParticleAge) {
    system.main.startSize = 2.0f;
    system.colorOverLifetime.enabled = true;
    // No colour keys, only alpha keys as value and time: 1 at birth, 0 at death. At half the life
    // alpha is 0.5, and the size is 2 * 0.5 = 1.
    system.colorOverLifetime.color = engine::Gradient({}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    system.Emit(1);
    system.Simulate(0.25f);  // half of the 0.5 s life
    const ParticleSystem::Particle& p = system.Particles()[0];
    EXPECT_NEAR(system.CurrentColor(p).a, 0.5f, 1e-4f);
    EXPECT_NEAR(system.CurrentSize(p), 1.0f, 1e-4f);
}

}  // namespace
