#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"

/// The whole game, headless at the runner's size, started from an empty data
/// folder with the shipped content and offline settings (local clock, no
/// checks). A fixture base for the end-to-end tests; one game per test.
class GameRun : public ::testing::Test {
protected:
    GameRun() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.keepAspectWidth =
            540;  // the portrait layout, letterboxed at wider sizes, as the program does
        options.keepAspectHeight = 960;
        game::GameSettings::Use({});
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~GameRun() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    /// Game seconds, a tenth at a time, until pred holds.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 15.0) {
        for (double waited = 0; waited < maxSeconds; waited += 0.1) {
            if (pred()) return true;
            harness->RunGameSeconds(0.1);
        }
        return pred();
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};
