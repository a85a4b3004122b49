/*
 * Measures the engine's own cost per frame by stepping a world of many objects whose single
 * behaviour does almost nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {

class Spinner final : public engine::Behaviour {
protected:
    // A step of 1/60 s adds 1.5, just enough work to make each call write a field.
    void Update() override { angle_ += engine::Time::DeltaTime() * 90.0f; }

private:
    float angle_ = 0.0f;
};

// One frame of 10,000 active objects with one behaviour each.
void BM_FrameOfTenThousandObjects(benchmark::State& state) {
    engine::World world;
    engine::SceneManager::CreateScene("Bench");
    for (int i = 0; i < 10000; ++i)
        engine::GameObject::Create("Object").AddComponent<Spinner>();
    world.Step(1.0 / 60.0);  // runs every Start
    for (auto _ : state)
        world.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
