// Play as the player plays it, from the game's own start-up scene: the durable
// commits of one serve, and a board frame after an hour really played.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PlayerGame.h"
#include "tests/support/CommitCountingStore.h"

namespace {

const std::string kCells = "CoreGameplay/BoardParent/Board/";
const std::string kServePath = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";

// The commits and bytes of one serve of the board's ready order, counted from
// the tap until the save side has gone quiet for two seconds: the order's
// reward, the board, and the next order once it is drawn and saved.
void BM_CommitsPerServeUntilNextOrder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::PlayerGame game;
        if (!game.OpenBoard() && game.Stop(state)) return;
        if (!game.Expect(kServePath, "no ready order to serve") && game.Stop(state)) return;
        std::shared_ptr<engine::PreferenceStore> real = engine::Prefs::Current();
        auto store = std::make_shared<testing_support::CommitCountingStore>(real);
        engine::Prefs::Use(store);
        state.ResumeTiming();
        if (!game.Play({R"({"op":"tap","path":")" + kServePath + R"("})"}) && game.Stop(state)) return;
        int quiet = 0;
        double seconds = 0.0;
        for (int last = store->Commits(); quiet < 120 && seconds < 20.0; seconds += 1.0 / 60.0) {
            game.harness->Step();
            quiet = store->Commits() == last ? quiet + 1 : 0;
            last = store->Commits();
        }
        state.PauseTiming();
        state.counters["commits"] = store->Commits();
        state.counters["bytes"] = static_cast<double>(store->BytesWritten());
        state.counters["seconds_to_quiet"] = seconds - 2.0;
        engine::Prefs::Use(real);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CommitsPerServeUntilNextOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

// One board frame (update and a kept off-screen draw) after an hour of play at
// 30 frames a second: every turn the basket is tapped while energy lasts, the
// first two cells are merged and the ready order is served when one shows.
// Every line must work; the serves and the run's peak memory are counters.
void BM_BoardFrameAfterAnHour(benchmark::State& state) {
    bench::PlayerGame game(1.0 / 30.0);
    if (!game.OpenBoard() && game.Stop(state)) return;
    int serves = 0;
    for (int minute = 0; minute < 60 && game.failure.empty(); ++minute) {
        for (int turn = 0; turn < 12 && game.failure.empty(); ++turn) {
            game.Play(
                {R"({"op":"tap","path":")" + kCells + R"(Cell_0_3"})",
                 R"({"op":"drag","from":")" + kCells + R"(Cell_0_0","to":")" + kCells + R"(Cell_0_1"})"});
            if (game.Active(kServePath) && game.Play({R"({"op":"tap","path":")" + kServePath + R"("})"}))
                ++serves;
            game.harness->RunGameSeconds(5.0);
        }
    }
    if (game.Stop(state)) return;
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(true);
    game.harness->DrawFrame(painter);
    for (auto _ : state) {
        game.harness->Step();
        game.harness->DrawFrame(painter);
    }
    state.counters["serves"] = serves;
    state.counters["peak_rss_mb"] = static_cast<double>(bench::PeakResidentKb()) / 1024.0;
    state.counters["floor_ms"] = bench::FloorFrameMs();
}
BENCHMARK(BM_BoardFrameAfterAnHour)->Unit(benchmark::kMicrosecond);

}  // namespace
