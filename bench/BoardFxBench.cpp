/*
 * Times a board frame, update and drawing, while item flights and merge bursts are kept alive on
 * it. The game is started headless and scripted from the home to the board, then up to 20 items
 * are sent flying and bursts are added until ten live. The two loads are kept up differently:
 * flights are started once and slowed so that they last, while bursts are refilled before each
 * frame with the clock stopped. Counters report both loads, so a run with too little on the board
 * shows.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"

namespace {

// Counts the direct children except those named MergeMarker: 12 children with two markers among
// them give 10.
int LiveBursts(const engine::GameObject& particles) {
    int count = 0;
    for (int i = 0; i < particles.transform().childCount(); ++i)
        if (particles.transform().GetChild(i)->gameObject().name() != "MergeMarker") ++count;
    return count;
}

// One frame of the board (update and off-screen drawing) on the default content
// with 20 items in flight and 10 merge bursts alive.
void BM_BoardFrameWithFlightsAndBursts(benchmark::State& state) {
    engine::TempFolder data;
    engine::RunnerOptions options;
    options.headless = true;
    options.dataDir = (data / "save").string();
    options.contentDir = BLOOMVALE_BENCH_CONTENT;
    options.seed = 5;
    options.clock = "2024-05-01T08:00:00Z";
    game::GameSettings settings;
    settings.tutorials = false;  // the road from the home, as a returning player plays it
    game::GameSettings::Use(settings);
    engine::SceneManager::ClearRegistry();
    game::StartupScene::Register();
    auto harness = std::make_unique<engine::Harness>(options);
    engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed to the terms
    harness->Start(game::SceneManager::kStartUpScene);
    engine::ScriptResult entered = harness->Run(
        {R"({"op":"wait","seconds":8})", R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})",
         R"({"op":"wait","seconds":4})"});
    game::ItemInAnimation* flights = game::CoreAnimationManager::ItemIn();
    game::CoreItemMergingAnimation* particles = game::CoreAnimationManager::Particles();
    // Everything below uses both effects unchecked, so a failed script or a missing effect ends
    // the run here.
    if (!entered.ok || flights == nullptr || particles == nullptr) {
        state.SkipWithError("the board with its effects never came");
        return;
    }
    // Arcs slow enough to stay in the air for the whole run.
    flights->_itemDropspeed = 1.0e4f;
    std::vector<game::BaseItem*> items = harness->world().FindObjectsOfType<game::BaseItem>();
    int flying = 0;
    for (game::BaseItem* item : items) {
        // Items without a cell are passed over, and after the 20th start the rest are too. A board
        // with fewer items gives fewer flights.
        if (flying == 20 || item->MyCell() == nullptr) continue;
        // Each item flies to where it already is, from 3 units below: one at y = 1 starts at y =
        // -2.
        engine::Vector3 at = item->transform().position();
        flights->PlayItemAnimation(item->transform(), at + engine::Vector3{0.0f, -3.0f, 0.0f}, at, {});
        ++flying;
    }
    std::vector<game::Cell*> cells = harness->world().FindObjectsOfType<game::Cell>();
    auto topUpBursts = [&] {
        // Stops at ten live bursts or when the cells run out. The second argument cycles from 1 to
        // 8: cell 7 passes 8, cell 8 passes 1 again. Each call starts over from the first cell.
        for (size_t i = 0; LiveBursts(particles->gameObject()) < 10 && i < cells.size(); ++i)
            particles->PlayMergingEffect(cells[i]->transform(), 1 + static_cast<int>(i % 8));
    };
    topUpBursts();
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        topUpBursts();
        state.ResumeTiming();
        harness->Step();
        harness->DrawFrame(painter);
    }
    // The number of flights started, not a count of those still in the air; the bursts are counted
    // live after the last frame.
    state.counters["flights"] = flying;
    state.counters["bursts"] = LiveBursts(particles->gameObject());
    harness.reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_BoardFrameWithFlightsAndBursts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
