/*
 * Compares the world's search for components by type with a plain walk of the scene trees while
 * random operations reshape them. The walk serves as the reference: both sides return marker ids,
 * and the two lists must agree in content and order after each step. The test keeps its own list
 * of live objects to choose from, so that list has to be updated whenever a subtree is destroyed.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/EngineWorld.h"

namespace {

// Not a component itself, which makes the search work by a second base class. The virtual
// destructor makes the type polymorphic, as the cast from a marker to its component requires.
class Marker {
public:
    virtual ~Marker() = default;
    int id = 0;
};

// Two classes that are Markers, by a second base, and one that is not.
class Plain final : public engine::Behaviour, public Marker {};
class Fancy final : public engine::Component, public Marker {};
class Unmarked final : public engine::Behaviour {};

class ComponentRegistryTest : public EngineWorldTest {
protected:
    std::vector<engine::GameObject*> objects;
    // Ids rise by one per marker, so equal lists mean the same markers in the same order.
    int nextId = 1;

    // What a walk of every loaded scene's tree finds, in its order.
    std::vector<int> Walked(bool includeInactive) {
        std::vector<int> ids;
        std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
        // The kept scene is added by hand, after the loaded ones, which also fixes its place in
        // the expected order.
        scenes.push_back(&world().DontDestroyScene());
        for (engine::Scene* scene : scenes)
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (Marker* marker : root->GetComponentsInChildren<Marker>(includeInactive))
                    ids.push_back(marker->id);
        return ids;
    }
    std::vector<int> Found(bool includeInactive) {
        std::vector<int> ids;
        for (Marker* marker : world().FindObjectsOfType<Marker>(includeInactive))
            ids.push_back(marker->id);
        return ids;
    }
    void AddMarker(engine::GameObject& object, bool fancy) {
        // The casts give both branches one common type. Without them the conditional operator has
        // no shared type for Fancy and Plain.
        Marker& marker = fancy ? static_cast<Marker&>(object.AddComponent<Fancy>())
                               : static_cast<Marker&>(object.AddComponent<Plain>());
        marker.id = nextId++;
    }
};

// The lists must give what the walk gives, in its order, whatever the tree
// went through: objects made, moved, reordered, hidden and destroyed,
// components added and destroyed, a second scene and the kept one.
TEST_F(ComponentRegistryTest, FindsWhatTheWalkFindsInItsOrderThroughEveryChange) {
    engine::Scene& second = engine::SceneManager::CreateScene("Second");
    // The fixed seed yields the same numbers on each run, so a failing step can be reached again.
    std::mt19937 random(7);
    auto pick = [&]() -> engine::GameObject& { return *objects[random() % objects.size()]; };
    std::size_t most = 0;
    for (int i = 0; i < 4; ++i)
        objects.push_back(&engine::GameObject::Create("Root" + std::to_string(i)));
    objects.push_back(&engine::GameObject::CreateInScene("Late", second));
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // Two of the ten outcomes create objects and two add markers, against one that removes a
        // marker, so the tree tends to grow.
        switch (random() % 10) {
            case 0:
            case 1:
                objects.push_back(&engine::GameObject::Create("O" + std::to_string(step), &pick()));
                break;
            case 2:
            case 9:
                AddMarker(pick(), random() % 2 == 0);
                break;
            case 3:
                pick().AddComponent<Unmarked>();
                break;
            case 4: {
                engine::GameObject& object = pick();
                if (Marker* marker = object.GetComponent<Marker>())
                    engine::DestroyImmediate(*dynamic_cast<engine::Component*>(marker));
                break;
            }
            case 5:
                pick().SetSiblingIndex(static_cast<int>(random() % 3));
                break;
            case 6: {
                engine::GameObject& object = pick();
                object.SetActive(!object.activeSelf());
                break;
            }
            case 7: {
                engine::GameObject& child = pick();
                engine::GameObject& parent = pick();
                // The move is skipped when the new parent lies within the child's own subtree,
                // because it would close a loop.
                if (!parent.IsChildOf(child)) child.SetParent(&parent);
                break;
            }
            case 8:
                // Destruction also waits for every fifth step, which keeps it rare enough for the
                // tree to reach the size checked at the end.
                if (objects.size() > 8 && step % 5 == 0) {
                    engine::GameObject& gone = pick();
                    // The pointers are dropped first, while the objects still exist and can be
                    // asked for their ancestors. This relies on IsChildOf being true for the
                    // object itself.
                    std::erase_if(objects, [&](engine::GameObject* o) { return o->IsChildOf(gone); });
                    engine::DestroyImmediate(gone);
                }
                break;
        }
        // From here on part of the tree lives in the kept scene, so later steps also compare that
        // scene.
        if (step == 200) engine::SceneManager::DontDestroyOnLoad(*objects.front());
        // An assertion stops at the first difference, and the trace names the step that caused it.
        ASSERT_EQ(Found(false), Walked(false));
        ASSERT_EQ(Found(true), Walked(true));
        most = std::max(most, Walked(true).size());
    }
    EXPECT_GT(most, 64u);  // past the count at which a find walks the tree instead
}

}  // namespace
