// Durable commits and bytes written by one spawn, one merge and one serve on
// the board of the default content, counted in front of the real SQLite store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "tests/support/CommitCountingStore.h"
#include "tests/support/board/BoardEntry.h"

namespace {

constexpr int kBuildIndex = 43;
constexpr const char* kSource = R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})";
constexpr const char* kMerge =
    R"({"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_0_0","to":"CoreGameplay/BoardParent/Board/Cell_0_1"})";
constexpr const char* kServe =
    R"({"op":"tap","path":"CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve"})";

struct CountedBoard {
    CountedBoard() {
        engine::RunnerOptions options;
        options.headless = true;
        options.dataDir = (temp / "save").string();
        options.contentDir = BLOOMVALE_BENCH_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        engine::SceneManager::ClearRegistry();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
        harness->RunFrames(90);
        store = std::make_shared<testing_support::CommitCountingStore>(engine::Prefs::Current());
        engine::Prefs::Use(store);
        harness->Run({kSource, R"({"op":"frames","count":30})"});  // the source is selected
    }
    ~CountedBoard() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::TempFolder temp;
    std::unique_ptr<engine::Harness> harness;
    std::shared_ptr<testing_support::CommitCountingStore> store;
};

// Each iteration: the action, then the frames its animations take to land.
void CountAction(benchmark::State& state, const char* action) {
    CountedBoard board;
    board.store->ResetCounts();
    for (auto _ : state) {
        board.harness->Run({action, R"({"op":"frames","count":20})"});
    }
    state.counters["commits"] =
        benchmark::Counter(board.store->Commits(), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(board.store->BytesWritten()),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_CommitsPerSpawn(benchmark::State& state) {
    CountAction(state, kSource);
}
BENCHMARK(BM_CommitsPerSpawn)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_CommitsPerMerge(benchmark::State& state) {
    CountAction(state, kMerge);  // the starting board's twin seeds: one merge
}
BENCHMARK(BM_CommitsPerMerge)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CommitsPerServe(benchmark::State& state) {
    CountAction(state, kServe);  // the starting board's ready order
}
BENCHMARK(BM_CommitsPerServe)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
