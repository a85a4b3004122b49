#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "tests/support/board/BoardEntry.h"

namespace {

constexpr int kBuildIndex = 43;

/// The board scene with the default content over a SQLite store, every cell
/// holding an item.
struct FullBoard {
    FullBoard() {
        engine::RunnerOptions options;
        options.headless = true;
        options.dataDir = (temp / "save").string();
        options.contentDir = std::string(BLOOMVALE_BENCH_CONTENT);
        engine::SceneManager::ClearRegistry();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
        harness->RunFrames(20);
        game::BoardManager* board = game::BoardManager::Instance();
        for (const game::Row& row : board->AllCellList()) {
            for (const auto& entry : row.cellList) {
                game::Cell* cell = entry.Get();
                if (cell != nullptr && cell->IsEmpty())
                    board->GenerateItemAtCellWithoutAnimation("L2_Sprout", *cell);
            }
        }
        board->SaveBoardData();
        harness->RunFrames(2);
    }
    ~FullBoard() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::TempFolder temp;
    std::unique_ptr<engine::Harness> harness;
};

// One frame of a full board where the player does nothing: the frame's work,
// then the world and the canvas drawn off screen at 540 x 960 by a painter
// that keeps its last image and repaints only what changed (what still moves
// on an idle board: countdowns, idle effects). Counts the pixels repainted.
void BM_FrameFullBoard(benchmark::State& state) {
    FullBoard board;
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(true);
    long long repainted = 0;
    for (auto _ : state) {
        board.harness->Step();
        board.harness->DrawFrame(painter);
        repainted += painter.LastRepaintPixels();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
    state.counters["repainted_px"] =
        benchmark::Counter(static_cast<double>(repainted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame drawn whole each time, as a screenshot with nothing kept pays.
void BM_FrameFullBoardWhole(benchmark::State& state) {
    FullBoard board;
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        board.harness->Step();
        board.harness->DrawFrame(painter);
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
}
BENCHMARK(BM_FrameFullBoardWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame where nothing at all changed: the world's time stands still, so only
// recording the draws and finding no difference is paid.
void BM_FrameNothingChanged(benchmark::State& state) {
    FullBoard board;
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(true);
    board.harness->DrawFrame(painter);
    long long repainted = 0;
    for (auto _ : state) {
        board.harness->DrawFrame(painter);
        repainted += painter.LastRepaintPixels();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
    state.counters["repainted_px"] =
        benchmark::Counter(static_cast<double>(repainted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameNothingChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame's work alone on a full board, with nothing drawn: what a headless run pays.
void BM_UpdateFullBoard(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        board.harness->Step();
}
BENCHMARK(BM_UpdateFullBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame (update and off-screen draw) right after one cell's item became
// the next of its chain, as a merge leaves it; the change itself is not timed.
void BM_FrameAfterOneMerge(benchmark::State& state) {
    FullBoard board;
    engine::OffscreenPainter painter(540, 960);
    painter.SetKeepFrames(true);
    engine::GameObject* object = board.harness->world().FindByPath("CoreGameplay/BoardParent/Board/Cell_4_3");
    game::Cell* cell = object == nullptr ? nullptr : object->GetComponent<game::Cell>();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cell != nullptr) {
            if (game::BaseItem* item = cell->GetBaseItem()) item->DestroyItem();
            game::BoardManager::Instance()->GenerateItemAtCellWithoutAnimation(
                n++ % 2 ? "L2_Sprout" : "L3_Bud", *cell);
        }
        state.ResumeTiming();
        board.harness->Step();
        board.harness->DrawFrame(painter);
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
}
BENCHMARK(BM_FrameAfterOneMerge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One board save of a full board: the dictionary into the container, then every coordinator key, durably.
void BM_SaveFullBoard(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        game::BoardDataHandler::Instance()->SaveBoardData();
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
