/*
 * Checks loading and unloading scenes by build index, then the listener lists of events. The scene
 * tests ask for a load or unload, run a frame, and only then look at the objects and at g_hooks,
 * where each Marker logs its waking and destruction. The event tests are plain TESTs without a
 * world, since raising an event calls its listeners directly.
 */
#include "engine/core/Scene.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/StaticResets.h"
#include "tests/support/EngineWorld.h"

namespace {

std::vector<std::string> g_hooks;

class Marker final : public engine::Behaviour {
protected:
    void Awake() override { g_hooks.push_back(gameObject().name() + ":Awake"); }
    void OnDestroy() override { g_hooks.push_back(gameObject().name() + ":OnDestroy"); }
};

class SceneTest : public EngineWorldTest {
protected:
    // Each builder runs when its scene is loaded, long after this loop, so it keeps its own copy
    // of index. The object names, In0 to In2, tell the scenes apart in g_hooks and in path
    // lookups.
    SceneTest() {
        g_hooks.clear();
        for (int index : {0, 1, 2}) {
            engine::SceneManager::Register(index, "Scene" + std::to_string(index), [index](engine::Scene&) {
                engine::GameObject::Create("In" + std::to_string(index)).AddComponent<Marker>();
            });
        }
    }
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndKeepsTheFirstScene) {
    engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single, nullptr);
    // Lets scene 0 finish loading first, so it is already the active scene when the additive load
    // is asked for.
    RunFrames(1);
    std::int64_t askedOn = -1;
    std::int64_t doneOn = -1;
    askedOn = engine::Time::FrameCount();
    engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive,
                                         [&] { doneOn = engine::Time::FrameCount(); });
    EXPECT_EQ(doneOn, -1);
    RunFrames(1);
    EXPECT_GT(doneOn, askedOn);
    ASSERT_NE(engine::SceneManager::GetSceneByBuildIndex(0), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_NE(world().FindByPath("In0"), nullptr);
    EXPECT_NE(world().FindByPath("In1"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 0)
        << "additive loads leave the active scene";
}

TEST_F(SceneTest, SingleLoadDestroysTheLoadedScenesWithTheirHooksButKeepsDontDestroyOnLoad) {
    engine::GameObject& kept = engine::GameObject::Create("Kept");
    // Were the kept object destroyed by a single load, this marker would add a "Kept:OnDestroy"
    // line to the hooks compared below.
    kept.AddComponent<Marker>();
    engine::SceneManager::DontDestroyOnLoad(kept);
    engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single, nullptr);
    engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive, nullptr);
    // One frame completes both loads, in the order asked; the other way round, the single load of
    // scene 0 would take scene 1 away.
    RunFrames(1);
    g_hooks.clear();
    engine::SceneManager::LoadSceneAsync(2, engine::LoadSceneMode::Single, nullptr);
    RunFrames(1);
    // The scenes go in the reverse of their loading order, and both are gone before the new one
    // wakes.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"In1:OnDestroy", "In0:OnDestroy", "In2:Awake"}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_NE(world().FindByPath("Kept"), nullptr);
    EXPECT_EQ(world().FindByPath("In0"), nullptr);
}

TEST_F(SceneTest, UnloadDestroysOnlyThatScene) {
    engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single, nullptr);
    engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive, nullptr);
    RunFrames(1);
    bool unloaded = false;
    engine::SceneManager::UnloadSceneAsync(1, [&] { unloaded = true; });
    RunFrames(1);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(world().FindByPath("In1"), nullptr);
    EXPECT_NE(world().FindByPath("In0"), nullptr);
}

TEST(EventTest, RaiseWorksOnASnapshotSoRemovalsNeverMakeAnotherListenerMissTheCall) {
    engine::Event<int> event;
    std::vector<std::string> heard;
    // Declared ahead of first, whose listener captures it by reference, and filled before the
    // event is raised.
    engine::Subscription second;
    engine::Subscription first = event.Add([&](int v) {
        heard.push_back("first " + std::to_string(v));
        first.Reset();   // removes itself
        second.Reset();  // and the next one: it still hears this raise
    });
    second = event.Add([&](int v) { heard.push_back("second " + std::to_string(v)); });
    event.Add([&](int) { heard.push_back("late"); }).Reset();  // a dropped token removes at once
    event.Invoke(1);
    // Both tokens were reset during the first raise, so this one reaches nobody.
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, RemoveListenerTakesTheFirstRegistrationOfThatOwner) {
    engine::Event<> event;
    int a = 0;
    int b = 0;
    int ownerA = 0;
    int ownerB = 0;
    event.AddListener(&ownerA, [&] { a += 1; });
    event.AddListener(&ownerB, [&] { b += 1; });
    event.AddListener(&ownerA, [&] { a += 10; });
    // Takes away only the += 1 listener, so the raise leaves a at 10; removing the later one would
    // give 1, and removing none 11.
    EXPECT_TRUE(event.RemoveListener(&ownerA));
    event.Invoke();
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 1);
    event.RemoveAllListeners(&ownerA);
    EXPECT_FALSE(event.RemoveListener(&ownerA));
    EXPECT_EQ(event.Count(), 1);
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmlessAndStaticEventsClearOnReset) {
    engine::Subscription token;
    {
        engine::Event<> shortLived;
        token = shortLived.Add([] {});
    }
    token.Reset();
    // The event outlives this test while its listener refers to the local calls, so the reset must
    // really drop that listener.
    static engine::StaticEvent<int> levelChanged;
    int calls = 0;
    levelChanged.AddListener(nullptr, [&](int) { ++calls; });
    engine::StaticResets::RunAll();
    levelChanged.Invoke(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
