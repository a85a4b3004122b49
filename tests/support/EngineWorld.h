#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace testing_support {

/// A clean engine world for one test: a fixed frame step, a manual clock (time
/// passes only through RunFrames and Advance) and an empty active scene.
class EngineWorld {
public:
    explicit EngineWorld(double stepSeconds = 1.0 / 60.0);
    ~EngineWorld();

    engine::World& world() { return *world_; }
    engine::Scene& scene() { return *scene_; }
    double step = 1.0 / 60.0;

    void RunFrames(int count);
    /// Runs whole frames until at least `seconds` of unscaled time passed.
    void Advance(double seconds);

private:
    std::unique_ptr<engine::World> world_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support

/// Base of unit suites that drive components.
class EngineWorldTest : public ::testing::Test {
protected:
    EngineWorldTest() = default;

    /// A new active object (named after T unless a name is given) with a T on it.
    template <class T, class... Args>
    T& Spawn(std::string name = "", Args&&... args) {
        engine::GameObject& object = engine::GameObject::Create(name.empty() ? "Object" : name);
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    void RunFrames(int count) { engine_.RunFrames(count); }
    void Advance(double seconds) { engine_.Advance(seconds); }
    engine::World& world() { return engine_.world(); }

    testing_support::EngineWorld engine_;
};
