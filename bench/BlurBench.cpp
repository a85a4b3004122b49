/*
 * Compares drawing the same open board with the story camera's blur on and off. A fixture plays
 * the game from start-up to the board, and the benchmark then switches the blur by its argument
 * and times drawing alone. The world is not stepped between frames, so both variants draw a board
 * that stands still.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/MobileBlur/MobileBlur.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"

namespace {

// The board of the default content, open, headless at 540 x 960.
struct OpenBoard {
    // Members are destroyed in reverse order, so the folder outlasts the harness that saves into
    // it.
    engine::TempFolder data;
    std::unique_ptr<engine::Harness> harness;

    OpenBoard() {
        engine::RunnerOptions options;
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_BENCH_CONTENT;
        options.seed = 5;
        options.clock = "2024-05-01T08:00:00Z";
        game::GameSettings::Use({});
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed before
        harness->Start(game::SceneManager::kStartUpScene);
        // Nine game seconds bring up the home before the tap, and four more let the board open.
        harness->RunGameSeconds(9.0);
        harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"});
        harness->RunGameSeconds(4.0);
    }
    ~OpenBoard() {
        // The harness goes first, while its scenes are still registered.
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    // Gives null when either the camera object or its blur component is missing; the benchmark
    // then skips itself.
    game::MobileBlur* Blur() {
        engine::GameObject* eye = harness->world().FindByPath("Meta Camera");
        return eye == nullptr ? nullptr : eye->GetComponent<game::MobileBlur>();
    }
};

// One off-screen frame of the board, the story camera behind it blurred
// (one-time mode, three passes, a pass requested for every frame) or not.
void BM_BoardFrameBlur(benchmark::State& state) {
    bool blurred = state.range(0) != 0;
    OpenBoard board;
    game::MobileBlur* blur = board.Blur();
    if (blur == nullptr) {
        state.SkipWithError("no blur on the story camera");
        return;
    }
    blur->executionMode = game::MobileBlur::EXECUTION_MODE::ONE_TIME;
    blur->NumberOfPasses = 3;
    blur->SetEnabled(blurred);
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        // Requested again before each draw, since in one-time mode a single request would not
        // stand for a blur in every frame.
        blur->UpdateMaterial = true;
        board.harness->DrawFrame(painter);
    }
}
// Argument 1 is the blurred run and 0 the reference; each is repeated five times and only the
// aggregates are printed.
BENCHMARK(BM_BoardFrameBlur)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
