#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineWorld.h"

namespace {

// One frame of 1,000 float tweens running side by side (the frame itself is
// empty apart from them). The tweens last far longer than the run.
void BM_ThousandFloatTweensOneFrame(benchmark::State& state) {
    testing_support::EngineWorld engine;
    std::vector<float> values(1000, 0.0f);
    for (float& value : values) {
        engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0e6f)
            .SetEase(engine::Ease::OutBack);
    }
    engine.RunFrames(1);
    for (auto _ : state) {
        engine.RunFrames(1);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_ThousandFloatTweensOneFrame)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
