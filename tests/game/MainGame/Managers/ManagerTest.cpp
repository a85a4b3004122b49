/*
 * Checks the rule that one copy of a manager is registered per class, and how a manager reports
 * being loaded. The tests spawn managers in an engine world, then run frames or destroy objects to
 * see which copy Instance() gives. The loading tests pair a manager with a ManagerInstanceLoader
 * on the same object and compare the two loaded states.
 */
#include "game/MainGame/Managers/Manager.h"

#include <gtest/gtest.h>

#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Managers/SerializedManager.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The base Awake runs first, so registration is settled before the wake is counted.
class CounterManager final : public Manager<CounterManager> {
public:
    int wakes = 0;

protected:
    void Awake() override {
        Manager<CounterManager>::Awake();
        ++wakes;
    }
};

class RecordsManager final : public SerializedManager<RecordsManager> {};

class ManagerTest : public EngineWorldTest {};

TEST_F(ManagerTest, SecondCopyIsRemovedAtEndOfFrameAndFirstStaysRegistered) {
    CounterManager& first = Spawn<CounterManager>("First");
    CounterManager& second = Spawn<CounterManager>("Second");
    // A weak handle is used because the object is going to be removed: it reads null afterwards,
    // where a plain reference would dangle.
    engine::Weak<engine::GameObject> secondObject = &second.gameObject();

    EXPECT_EQ(CounterManager::Instance(), &first);
    EXPECT_EQ(second.wakes, 1);  // the subclass's own wake work still ran on the doomed copy
    EXPECT_FALSE(second.IsRegisteredInstance());
    EXPECT_NE(secondObject.Get(), nullptr);  // removed only at the end of the frame

    RunFrames(1);
    EXPECT_EQ(secondObject.Get(), nullptr);
    EXPECT_EQ(CounterManager::Instance(), &first);
}

TEST_F(ManagerTest, DestroyedRegisteredCopyLeavesNoneUntilNewCopyWakes) {
    CounterManager& first = Spawn<CounterManager>("First");
    engine::Destroy(first.gameObject());
    // Destroy takes effect when the frame ends, so one must run before the registration is seen to
    // be empty.
    RunFrames(1);
    EXPECT_EQ(CounterManager::Instance(), nullptr);

    CounterManager& next = Spawn<CounterManager>("Next");
    EXPECT_EQ(CounterManager::Instance(), &next);
}

TEST_F(ManagerTest, DestroyingDuplicateLeavesRegistrationAlone) {
    CounterManager& first = Spawn<CounterManager>("First");
    CounterManager& second = Spawn<CounterManager>("Second");
    engine::DestroyImmediate(second.gameObject());
    EXPECT_EQ(CounterManager::Instance(), &first);
}

TEST_F(ManagerTest, ManagerWithoutLoaderIsLoadedAndReportsAreHarmless) {
    RecordsManager& manager = Spawn<RecordsManager>();
    EXPECT_EQ(RecordsManager::Instance(), &manager);
    EXPECT_TRUE(manager.IsLoaded());
    manager.OnLoadingStart();
    manager.OnLoadingDone();
    manager.OnLoadingDone();
    EXPECT_TRUE(manager.IsLoaded());
}

TEST_F(ManagerTest, ManualLoaderIsNotLoadedUntilItsManagerReportsDone) {
    engine::GameObject& object = engine::GameObject::Create("Manual");
    // The object stays inactive while it is put together, so neither component wakes before
    // loadingType is set and both are attached.
    object.SetActive(false);
    ManagerInstanceLoader& loader = object.AddComponent<ManagerInstanceLoader>();
    loader.loadingType = LoadingType::Manual;
    CounterManager& manager = object.AddComponent<CounterManager>();
    object.SetActive(true);

    EXPECT_FALSE(manager.IsLoaded());
    manager.OnLoadingDone();
    EXPECT_TRUE(loader.loaded);
    EXPECT_TRUE(manager.IsLoaded());
}

TEST_F(ManagerTest, AutoLoaderIsLoadedFromItsWakeAndIgnoresReports) {
    engine::GameObject& object = engine::GameObject::Create("Auto");
    object.SetActive(false);
    ManagerInstanceLoader& loader = object.AddComponent<ManagerInstanceLoader>();
    CounterManager& manager = object.AddComponent<CounterManager>();
    object.SetActive(true);

    EXPECT_TRUE(manager.IsLoaded());
    // A start report would put a manual loader back to waiting, but here loaded must stay true.
    manager.OnLoadingStart();
    EXPECT_TRUE(loader.loaded);
}

}  // namespace
}  // namespace game
