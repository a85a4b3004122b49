#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/EngineWorld.h"

namespace {

// One frame of a world holding 2,000 live particles: gravity, colour and size
// over their lives, world space (each one placed through the transform).
void BM_ParticlesFrame2000(benchmark::State& state) {
    testing_support::EngineWorld engine;
    engine::ParticleSystem& system =
        engine::GameObject::Create("Burst").AddComponent<engine::ParticleSystem>();
    system.SetRandomSeed(1);
    system.main.playOnAwake = false;
    system.main.maxParticles = 2000;
    system.main.startLifetime = 1.0e6f;  // nobody dies during the run
    system.main.gravityModifier = 0.5f;
    system.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    system.shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = engine::Gradient({}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    system.Emit(2000);
    engine.RunFrames(1);
    for (auto _ : state) {
        engine.world().Step(1.0 / 60.0);
        benchmark::DoNotOptimize(system.Particles().data());
    }
    state.counters["particles"] = static_cast<double>(system.particleCount());
}
BENCHMARK(BM_ParticlesFrame2000);

}  // namespace
