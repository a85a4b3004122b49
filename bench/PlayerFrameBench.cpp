#include <benchmark/benchmark.h>

#include "bench/PlayerGame.h"

namespace {

// The frames the player sees, in the game's own scenes: the board opened from
// the home with the story camera (blurred, tinted) behind it, every empty cell
// filled and every chest's timer running; and the story home itself. Each
// reports the machine's floor (bench::FloorFrameMs) timed in the same run.

void Report(benchmark::State& state, double floorMs, long long repainted) {
    state.counters["floor_ms"] = floorMs;
    state.counters["repainted_px"] =
        benchmark::Counter(static_cast<double>(repainted), benchmark::Counter::kAvgIterations);
}

// Frames of the game as they come (update, then the draw at 540 x 960); range(0)
// = 1 keeps the last image and repaints what changed, 0 draws every frame whole.
void PlayFrames(benchmark::State& state, bench::PlayerGame& game) {
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(state.range(0) != 0);
    game.harness->DrawFrame(painter);
    long long repainted = 0;
    for (auto _ : state) {
        game.harness->Step();
        game.harness->DrawFrame(painter);
        repainted += painter.LastRepaintPixels();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
    Report(state, bench::FloorFrameMs(), repainted);
}

bool BoardReady(bench::PlayerGame& game) {
    if (!game.OpenBoard()) return false;
    game.FillEveryCellAndRunChests();
    return game.failure.empty();
}

// A frame of the board (its update and its drawing at 540 x 960) by a painter
// that keeps its last image and repaints what changed; range(0) = 0 draws
// every frame whole, as a screenshot does.
void BM_PlayerBoardFrame(benchmark::State& state) {
    bench::PlayerGame game;
    if (!BoardReady(game) && game.Stop(state)) return;
    PlayFrames(state, game);
}
BENCHMARK(BM_PlayerBoardFrame)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same board drawn again with the world's time standing still: only
// recording the draws and finding no difference is paid.
void BM_PlayerBoardUnchangedFrame(benchmark::State& state) {
    bench::PlayerGame game;
    if (!BoardReady(game) && game.Stop(state)) return;
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(true);
    game.harness->DrawFrame(painter);
    long long repainted = 0;
    for (auto _ : state) {
        game.harness->DrawFrame(painter);
        repainted += painter.LastRepaintPixels();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
    Report(state, bench::FloorFrameMs(), repainted);
}
BENCHMARK(BM_PlayerBoardUnchangedFrame)->Unit(benchmark::kMillisecond);

// The board's update alone, nothing drawn.
void BM_PlayerBoardUpdate(benchmark::State& state) {
    bench::PlayerGame game;
    if (!BoardReady(game) && game.Stop(state)) return;
    for (auto _ : state)
        game.harness->Step();
    state.counters["floor_ms"] = bench::FloorFrameMs();
}
BENCHMARK(BM_PlayerBoardUpdate)->Unit(benchmark::kMicrosecond);

// A screenshot of that board: the whole frame drawn and written as a PNG. The
// process's peak memory is a counter, so run this one alone for the figure
// (--benchmark_filter=BM_PlayerBoardScreenshot).
void BM_PlayerBoardScreenshot(benchmark::State& state) {
    bench::PlayerGame game;
    if (!BoardReady(game) && game.Stop(state)) return;
    state.counters["peak_before_mb"] = static_cast<double>(bench::PeakResidentKb()) / 1024.0;
    for (auto _ : state) {
        if (!game.harness->Screenshot(game.data / "board.png")) {
            state.SkipWithError("the screenshot was not written");
            return;
        }
    }
    state.counters["peak_rss_mb"] = static_cast<double>(bench::PeakResidentKb()) / 1024.0;
    state.counters["floor_ms"] = bench::FloorFrameMs();
}
BENCHMARK(BM_PlayerBoardScreenshot)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame of the story home as the player first sees it, kept or whole.
void BM_StoryHomeFrame(benchmark::State& state) {
    bench::PlayerGame game;
    if (!game.RunToHome() && game.Stop(state)) return;
    game.harness->RunGameSeconds(2.0);
    PlayFrames(state, game);
}
BENCHMARK(BM_StoryHomeFrame)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
