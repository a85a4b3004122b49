#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace bench {

/// The whole game on the default content, headless at 540 x 960, started from
/// its own start-up scene as a returning player starts it: the terms agreed
/// before, tutorials off. Every step the benchmarks take is a script line or a
/// frame; a line that fails is kept in `failure` and the benchmark stops.
/// BLOOMVALE_BENCH_CONTENT is the source tree's content folder.
struct PlayerGame {
    engine::TempFolder data;
    std::unique_ptr<engine::Harness> harness;
    std::string failure;  // empty while every step worked

    explicit PlayerGame(double stepSeconds = 1.0 / 60.0) {
        engine::RunnerOptions options;
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_BENCH_CONTENT;
        options.seed = 5;
        options.clock = "2024-05-01T08:00:00Z";
        options.stepSeconds = stepSeconds;
        game::GameSettings settings;
        settings.tutorials = false;
        game::GameSettings::Use(settings);
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~PlayerGame() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    PlayerGame(const PlayerGame&) = delete;
    PlayerGame& operator=(const PlayerGame&) = delete;

    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    /// The home shows and no transition stands over it: a tap reaches it.
    bool AtHome() {
        if (!Active("GameplayCanvas/HomePanel") || Active("GlobalCanvas/TransitionView")) return false;
        engine::GameObject* home = harness->world().FindByPath("GameplayCanvas/HomePanel");
        game::HomePanel* panel = home == nullptr ? nullptr : home->GetComponent<game::HomePanel>();
        return panel != nullptr && panel->IsInputOn();
    }
    bool RunToHome() {
        for (int frame = 0; frame < 60 * 30 && !AtHome(); ++frame)
            harness->Step();
        if (!AtHome()) failure = "the home never took taps";
        return failure.empty();
    }
    /// Runs script lines; the first that fails stops them and the game.
    bool Play(const std::vector<std::string>& lines) {
        if (!failure.empty()) return false;
        engine::ScriptResult result = harness->Run(lines);
        if (!result.ok)
            failure = result.message.empty() ? std::string("a script line failed") : result.message;
        return result.ok;
    }
    /// From the home, Play; the board settles with the story camera behind it.
    bool OpenBoard() {
        if (!RunToHome()) return false;
        return Play({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})",
                     R"({"op":"wait","seconds":4})"}) &&
               Expect("CoreGameplay/BoardParent/Board", "the board never opened");
    }
    /// Every empty cell gets an item and every chest on the board starts its timer.
    void FillEveryCellAndRunChests() {
        game::BoardManager* board = game::BoardManager::Instance();
        if (board == nullptr) {
            failure = "no board";
            return;
        }
        for (const game::Row& row : board->AllCellList()) {
            for (const auto& entry : row.cellList) {
                game::Cell* cell = entry.Get();
                if (cell != nullptr && cell->IsEmpty())
                    board->GenerateItemAtCellWithoutAnimation("L2_Sprout", *cell);
            }
        }
        int chests = 0;
        for (game::TimerSpecialItem* chest : harness->world().FindObjectsOfType<game::TimerSpecialItem>()) {
            chest->StartTimerCoroutine();
            chests += chest->IsItemUnlocking() ? 1 : 0;
        }
        if (chests == 0) failure = "no chest timer runs on the board";
        harness->RunGameSeconds(1.0);
    }
    bool Expect(const std::string& path, const char* why) {
        if (Active(path)) return true;
        failure = why;
        return false;
    }
    bool Stop(benchmark::State& state) {
        if (failure.empty()) return false;
        state.SkipWithError(failure.c_str());
        return true;
    }
};

/// The machine's floor for a frame at 540 x 960, timed in the same run as the
/// figure it stands beside: one opaque clear and 63 unscaled 64 x 64 blits.
inline double FloorFrameMs() {
    engine::OffscreenPainter painter(540, 960);
    engine::SpritePtr tile = engine::Sprite::FromPixels(
        "Floor", 64, 64, std::vector<engine::Color32>(64 * 64, engine::Color32(200, 120, 90, 200)));
    auto frame = [&] {
        painter.BeginFrame(540, 960, engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
        for (int i = 0; i < 63; ++i) {
            float x = static_cast<float>((i % 7) * 72 + 10);
            float y = static_cast<float>((i / 7) * 100 + 20);
            painter.DrawSprite(*tile, engine::RectF{x, y, 64.0f, 64.0f});
        }
        painter.EndFrame();
    };
    frame();
    constexpr int kFrames = 200;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() /
           kFrames;
}

inline long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

}  // namespace bench
