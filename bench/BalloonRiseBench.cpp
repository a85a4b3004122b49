/*
 * Measures a board frame with the Balloon Rise event on, once plain and once under load, so the
 * difference is the cost of the claim animation and the token flights. Both benchmarks go through
 * one function that writes a remote config, starts the game headless, taps its way to the board
 * and then times update plus drawing. Between frames, with the clock stopped, the busy variant
 * refills whatever has run out. The settings and the scene registry are shared by the whole
 * process, so they are set before the harness is built, and the registry is cleared again after
 * the harness is gone.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventTokenCollectAnimation.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace {

constexpr int kFlights = 5;

// One frame (update and off-screen drawing) of the board opened from the home
// with Balloon Rise on; with `busy`, the popup's claim animation runs over the
// board and five balloon token flights are in the air, else the same board
// frame bare, as the reference.
void BalloonRiseFrame(benchmark::State& state, bool busy) {
    // Declared before the harness, so the folder outlives it on the early return as well.
    engine::TempFolder data;
    // The event's config is itself JSON text held in a string, so `Dump` escapes it inside the
    // outer object. The stream closes with this statement, before the game can read the file.
    std::ofstream(data / "remote.json") << engine::json::Dump(engine::json::Value{
        {"balloonriseconfig",
         R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72})"}});
    engine::RunnerOptions options;
    options.headless = true;
    options.dataDir = (data / "save").string();
    options.contentDir = BLOOMVALE_BENCH_CONTENT;
    options.seed = 5;
    // The fixed clock and seed give each repetition the same starting conditions.
    options.clock = "2024-05-01T08:00:00Z";
    game::GameSettings settings;
    settings.tutorials = false;
    settings.remoteConfigSource = (data / "remote.json").string();
    game::GameSettings::Use(settings);
    engine::SceneManager::ClearRegistry();
    engine::RemoteConfigService::Use(nullptr);
    game::StartupScene::Register();
    auto harness = std::make_unique<engine::Harness>(options);
    // Set before `Start`, so the start-up scene already finds the policy accepted.
    engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
    harness->Start(game::SceneManager::kStartUpScene);
    // The start popup opens by itself at the home; its Go enters the board.
    engine::ScriptResult entered =
        harness->Run({R"({"op":"wait","seconds":9})",
                      R"({"op":"tap","path":"GameplayCanvas/BalloonRisePopup/Panel/GoButton"})",
                      R"({"op":"wait","seconds":5})"});
    game::BalloonRiseHandler* event = game::BalloonRiseHandler::Instance();
    game::BalloonRisePopup* popup = game::GameplayUIManager::TryGetView<game::BalloonRisePopup>();
    game::DogRescueAnimationHandler* tokens = game::DogRescueAnimationHandler::Instance();
    // The pointers are checked together because the lambdas below use them without further tests.
    if (!entered.ok || event == nullptr || popup == nullptr || tokens == nullptr) {
        state.SkipWithError("the board with Balloon Rise never came");
        return;
    }
    auto flightsInAir = [&] {
        return static_cast<int>(
            harness->world().FindObjectsOfType<game::DogRescueEventTokenCollectAnimation>().size());
    };
    auto keepBusy = [&] {
        if (!busy) return;
        // Points for all eight rows: the rope keeps filling for the whole run.
        if (!popup->isAnimationRunning && !popup->IsActive()) {
            event->OnCollectItem(400);
            popup->ShowView();
        }
        // Tops up to five: with three left in the air, two are started. Each call has to add an
        // animation that the next count finds, or the loop would not end.
        while (flightsInAir() < kFlights)
            tokens->PlayBalloonRiseEventTokenCollectionAnimation(game::ComponentId("BalloonRise"),
                                                                 {270.0f, 600.0f, 0.0f}, 5, 0.5f, {});
    };
    // The first fill and one game second pass untimed, so timing begins with the animations under
    // way.
    keepBusy();
    harness->RunGameSeconds(1.0);
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        keepBusy();
        state.ResumeTiming();
        harness->Step();
        harness->DrawFrame(painter);
    }
    // Read before the harness is destroyed, as `popup` and the flights live in its world. The
    // count is taken after the last frame, so it can be below five if a flight has just ended.
    state.counters["flights"] = flightsInAir();
    state.counters["claim"] = popup->isAnimationRunning ? 1 : 0;
    harness.reset();
    engine::SceneManager::ClearRegistry();
}

void BM_BalloonRiseBoardFrame(benchmark::State& state) {
    BalloonRiseFrame(state, false);
}
void BM_BalloonRiseClaimWithFiveTokenFlights(benchmark::State& state) {
    BalloonRiseFrame(state, true);
}
BENCHMARK(BM_BalloonRiseBoardFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BalloonRiseClaimWithFiveTokenFlights)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
