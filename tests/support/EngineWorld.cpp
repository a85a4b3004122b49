/*
 * Owns a world and its test scene, and moves time by stepping that world; teardown drops the world
 * before the scene registry and static state are cleared.
 */
#include "tests/support/EngineWorld.h"

#include <cmath>

#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"

namespace testing_support {

EngineWorld::EngineWorld(double stepSeconds) : step(stepSeconds) {
    engine::MainThread::Clear();
    world_ = std::make_unique<engine::World>();
    scene_ = &engine::SceneManager::CreateScene("Test");
}

EngineWorld::~EngineWorld() {
    world_.reset();
    engine::SceneManager::ClearRegistry();
    engine::StaticResets::RunAll();
}

void EngineWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        world_->Step(step);
}

void EngineWorld::Advance(double seconds) {
    // The 1e-9 absorbs rounding: a quotient a hair above 30 stays 30 frames, not 31.
    int frames = static_cast<int>(std::ceil(seconds / step - 1e-9));
    RunFrames(frames < 1 ? 1 : frames);
}

}  // namespace testing_support
