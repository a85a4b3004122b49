#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/PlayerGame.h"

#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

namespace {

// From an empty data folder to the home taking taps: the loading screen's
// managers, the saves made for a new player and the first home frame.
void BM_StartUpToHome(benchmark::State& state) {
    for (auto _ : state) {
        bench::PlayerGame game;
        if (!game.RunToHome() && game.Stop(state)) return;
    }
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same road, ended once the home shows the player's scenario: the story's
// catalog, the check of its packs on the device and scenario 1's load are part
// of the loading; the time until the story manager's loading is done is kept
// as a counter.
void BM_StartUpToHomeWithStory(benchmark::State& state) {
    double storyMs = 0;
    for (auto _ : state) {
        storyMs = 0;
        const auto begin = std::chrono::steady_clock::now();
        bench::PlayerGame game;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            game::LumaroManager* story = game::LumaroManager::Instance();
            if (storyMs == 0 && story != nullptr && story->IsLoaded())
                storyMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                              .count();
            if (game.AtHome() && story != nullptr && story->PlayerScenarioLoader()->IsScenarioActive()) break;
            game.harness->Step();
        }
        game::LumaroManager* story = game::LumaroManager::Instance();
        if (!game.AtHome() || story == nullptr || story->PresentlyLoadedIndex() != 1)
            state.SkipWithError("the home never showed scenario 1");
    }
    state.counters["storyLoadedMs"] = storyMs;  // of the last run
}
BENCHMARK(BM_StartUpToHomeWithStory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
