#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "tests/support/board/BoardEntry.h"

/// The board entered straight from its own scene with the shipped content, a
/// fixed seed and a fake clock, so that its frames and saves repeat run after
/// run. A fixture base for the end-to-end tests; one board at a time, started
/// again by Boot as a new process on the same data folder.
class BoardRun : public ::testing::Test {
protected:
    static constexpr int kBuildIndex = 43;

    /// Started at once.
    BoardRun() : BoardRun(NotStarted{}) { Boot(); }
    /// Not started yet: the test changes the options or the saved data first, then boots.
    struct NotStarted {};
    explicit BoardRun(NotStarted) {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
    }
    ~BoardRun() override { Stop(); }

    /// A start of the board on the data folder as it stands (an earlier run put down first).
    void Boot() {
        Stop();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
    }
    void Stop() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};
