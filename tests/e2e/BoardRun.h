#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "tests/support/board/BoardEntry.h"

/// The board entered straight from its own scene with the shipped content, a
/// fixed seed and a fake clock, so that its frames and saves repeat run after
/// run. A fixture base for the end-to-end tests; one board per test.
class BoardRun : public ::testing::Test {
protected:
    static constexpr int kBuildIndex = 43;

    BoardRun() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        engine::SceneManager::ClearRegistry();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
    }
    ~BoardRun() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};
