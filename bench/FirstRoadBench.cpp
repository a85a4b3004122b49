#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"

namespace {

// The whole game on the default content, headless, as the first-road test
// plays it. BLOOMVALE_BENCH_CONTENT is the source tree's content folder.
struct Game {
    engine::TempFolder data;
    std::unique_ptr<engine::Harness> harness;

    explicit Game(double stepSeconds = 1.0 / 60.0) {
        engine::RunnerOptions options;
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_BENCH_CONTENT;
        options.seed = 5;
        options.clock = "2024-05-01T08:00:00Z";
        options.stepSeconds = stepSeconds;
        game::GameSettings settings;
        settings.tutorials = false;  // the road from the home, as a returning player plays it
        game::GameSettings::Use(settings);
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed to the terms
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~Game() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    bool AtHome() { return Active("GameplayCanvas/HomePanel") && !Active("GlobalCanvas/TransitionView"); }
    void RunToHome() {
        for (int frame = 0; frame < 60 * 30 && !AtHome(); ++frame)
            harness->Step();
    }
};

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// From an empty data folder to the home taking taps: the loading screen's
// managers, the saves made for a new player and the first home frame.
void BM_StartUpToHome(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.RunToHome();
        if (!game.AtHome()) state.SkipWithError("the home never came");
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
        Game game;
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

// One frame of the board (its update and its drawing off screen) after an
// hour of play: the basket tapped every few seconds while energy lasts, the
// first two cells merged, orders served when they can be. The peak memory of
// the whole run is reported as a counter.
void BM_BoardFrameAfterAnHour(benchmark::State& state) {
    Game game(1.0 / 30.0);
    game.RunToHome();
    engine::ScriptResult entered = game.harness->Run(
        {R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})", R"({"op":"wait","seconds":4})"});
    if (!entered.ok) {
        state.SkipWithError(entered.message.c_str());
        return;
    }
    const std::string cells = "CoreGameplay/BoardParent/Board/";
    for (int minute = 0; minute < 60; ++minute) {
        for (int turn = 0; turn < 12; ++turn) {
            // Failed lines (a cell emptied, no serve shown) are part of play: carry on.
            game.harness->Run({R"({"op":"tap","path":")" + cells + R"(Cell_0_3"})"});
            game.harness->Run(
                {R"({"op":"drag","from":")" + cells + R"(Cell_0_0","to":")" + cells + R"(Cell_0_1"})"});
            game.harness->Run(
                {R"({"op":"tap","path":"CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve"})"});
            game.harness->RunGameSeconds(5.0);
        }
    }
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        game.harness->Step();
        game.harness->DrawFrame(painter);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(PeakResidentKb()) / 1024.0;
}
BENCHMARK(BM_BoardFrameAfterAnHour)->Unit(benchmark::kMicrosecond);

}  // namespace
