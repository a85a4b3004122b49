/*
 * Checks the life of game objects and their components: when hooks run, how activation passes down
 * the tree, how destruction is timed, and how objects are found, ordered, copied and moved. Most
 * tests attach a Recorder, which appends its hooks to one global list, and then compare that list
 * with the exact expected sequence. The list is shared, so it is emptied before each test and
 * again wherever setup calls would blur the result. Frames advance only through RunFrames, so a
 * hook seen before that call ran inside the operation itself.
 */
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/support/EngineWorld.h"

namespace {

// A global rather than a member of the recorder, so entries outlive the components that wrote them
// and OnDestroy can still be checked.
std::vector<std::string> g_calls;

/// Writes every lifecycle call into g_calls as "name:Hook".
class Recorder : public engine::Behaviour {
public:
    std::string label = "r";
    // Copying an object needs a copy of its components, and the copy constructor brings the label
    // along.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Recorder>(*this); }

protected:
    void Awake() override { g_calls.push_back(label + ":Awake"); }
    void OnEnable() override { g_calls.push_back(label + ":OnEnable"); }
    void Start() override { g_calls.push_back(label + ":Start"); }
    void Update() override { g_calls.push_back(label + ":Update"); }
    void OnDisable() override { g_calls.push_back(label + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ":OnDestroy"); }
};

class GameObjectTest : public EngineWorldTest {
protected:
    // Runs before each test, because the fixture is built anew while the list stays.
    GameObjectTest() { g_calls.clear(); }
};

TEST_F(GameObjectTest, AddingToAnActiveObjectWakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    Recorder& r = Spawn<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    // Two frames show that Start runs once, ahead of the first Update, and is not repeated in the
    // second frame.
    RunFrames(2);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));
    EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(GameObjectTest, InactiveObjectWakesOnlyWhenActivatedButCanStillBeCalled) {
    engine::GameObject& object = engine::GameObject::Create("Hidden");
    // The object is hidden before the component is added. On an active object, Awake would already
    // have run inside AddComponent.
    object.SetActive(false);
    Recorder& r = object.AddComponent<Recorder>();
    r.label = "hidden";  // callable while asleep
    RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hidden:Awake", "hidden:OnEnable"}));
    object.SetActive(false);
    object.SetActive(true);
    // Hiding and showing again repeats OnEnable but not Awake.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "hidden:Awake"), 1) << "wake runs once";
}

TEST_F(GameObjectTest, ChildFollowsParentActivationAndDisablingRunsHooks) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject& child = engine::GameObject::Create("Child", &parent);
    // Hiding the parent first keeps the child's recorder asleep, so its label is set before the
    // first hook is logged.
    parent.SetActive(false);
    child.AddComponent<Recorder>().label = "c";
    // The child's own flag stays true while its state in the hierarchy is false, and that is why
    // showing the parent is enough to wake it.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Three changes of the parent give one Awake and an enable, disable, enable sequence on the
    // child.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
    g_calls.clear();
    // No frame has run yet, so Start is still pending, and disabling the component holds it back.
    child.GetComponent<Recorder>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnDisable"}))
        << "a disabled behaviour neither starts nor updates";
}

TEST_F(GameObjectTest, DestroyTakesEffectAtEndOfFrameAndWeakHandlesThenReadNone) {
    Recorder& r = Spawn<Recorder>("Doomed");
    engine::Weak<Recorder> weak(r);
    engine::Weak<engine::GameObject> weakObject(&r.gameObject());
    // One frame gets Start out of the way, so the list checked below holds just the events of the
    // destruction.
    RunFrames(1);
    g_calls.clear();
    // Destruction is only queued here. The object, its name and the weak handles stay usable until
    // the frame ends.
    engine::Destroy(r.gameObject());
    EXPECT_NE(weak.Get(), nullptr) << "still works for the rest of the frame";
    EXPECT_EQ(r.gameObject().name(), "Doomed");
    RunFrames(1);
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(weakObject.Get(), nullptr);
    // The doomed object still receives its Update in that frame, and only afterwards the disable
    // and destroy hooks.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Update", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyImmediateRunsHooksInsideTheCallAndDestroysOneComponentAlone) {
    engine::GameObject& object = engine::GameObject::Create("Two");
    Recorder& first = object.AddComponent<Recorder>();
    first.label = "a";
    object.AddComponent<Recorder>().label = "b";
    engine::Weak<Recorder> weakFirst(first);
    g_calls.clear();
    // No frame runs in this test, so the hooks and the cleared weak handle must come from the call
    // itself.
    engine::DestroyImmediate(first);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(weakFirst.Get(), nullptr);
    // Two recorders share the object, and the lookup now has to find the second one.
    ASSERT_NE(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.GetComponent<Recorder>()->label, "b");
}

TEST_F(GameObjectTest, LookupsInChildrenAndParents) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& a = engine::GameObject::Create("A", &root);
    engine::GameObject& b = engine::GameObject::Create("B", &a);
    b.AddComponent<Recorder>().label = "deep";
    // Hiding the middle object also makes the one below it inactive in the hierarchy, although its
    // own flag stays on.
    a.SetActive(false);
    // The search skips inactive branches unless asked to include them.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true)->label, "deep");
    root.AddComponent<Recorder>().label = "top";
    // The upward search starts at the object itself, so it finds "deep" before it could reach
    // "top" on the root, and it does so although the object is inactive.
    EXPECT_EQ(b.GetComponentInParent<Recorder>()->label, "deep");
    // The path is relative to the object searched from, whereas Path starts at the root's own
    // name.
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(b.Path(), "Root/A/B");
    EXPECT_TRUE(engine::IsExactly<Recorder>(*root.GetComponent<Recorder>()));
    EXPECT_EQ(engine::TypeNameOf(*root.GetComponent<Recorder>()), "(anonymous namespace)::Recorder");
    EXPECT_EQ(engine::ShortTypeNameOf(*root.GetComponent<Recorder>()), "Recorder");
}

TEST_F(GameObjectTest, FindObjectsOfTypeIsInHierarchyOrderAcrossScenes) {
    engine::GameObject& first = engine::GameObject::Create("First");
    first.AddComponent<Recorder>().label = "1";
    engine::GameObject::Create("Child", &first).AddComponent<Recorder>().label = "2";
    engine::Scene& other = engine::SceneManager::CreateScene("Other");
    engine::GameObject::CreateInScene("Late", other).AddComponent<Recorder>().label = "3";
    // Created last but in the first scene. Its recorder woke before the object was hidden, so it
    // is the activity now, not whether it was ever awake, that leaves it out of the default
    // search.
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    hidden.AddComponent<Recorder>().label = "h";
    hidden.SetActive(false);
    std::vector<std::string> labels;
    for (Recorder* r : world().FindObjectsOfType<Recorder>())
        labels.push_back(r->label);
    // The scenes come one after the other, and within a scene a parent comes before its child.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(world().FindObjectsOfType<Recorder>(true).size(), 4u);
}

TEST_F(GameObjectTest, SiblingOrder) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& a = engine::GameObject::Create("A", &root);
    engine::GameObject& b = engine::GameObject::Create("B", &root);
    engine::GameObject& c = engine::GameObject::Create("C", &root);
    // The order goes from A, B, C to C, A, B here, and to C, B, A after the next call.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(root.GetChild(1), &b);
    EXPECT_EQ(root.GetChild(2), &a);
    // An index past the end is clamped to the last place, which is 2 for three children.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
}

TEST_F(GameObjectTest, TemplateKeepsItsNameAndWakesAfterTheWholeTreeIsBuilt) {
    // The builder logs its own progress, so the list shows whether waking is held back until it
    // has returned.
    engine::Template prefab{"Flower", [](engine::GameObject& root) {
                                root.AddComponent<Recorder>().label = "root";
                                g_calls.push_back("built root");
                                engine::GameObject::Create("Petal", &root).AddComponent<Recorder>().label =
                                    "petal";
                                g_calls.push_back("built petal");
                            }};
    engine::GameObject& parent = engine::GameObject::Create("Board");
    engine::GameObject& made = engine::Instantiate(prefab, &parent);
    EXPECT_EQ(made.name(), "Flower");
    EXPECT_EQ(made.parent(), &parent);
    // Both build entries precede the first Awake. Then the root gets its Awake and OnEnable before
    // the child gets either.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built root", "built petal", "root:Awake", "root:OnEnable",
                                                 "petal:Awake", "petal:OnEnable"}));
}

TEST_F(GameObjectTest, InstantiateOfALiveObjectCopiesItsCurrentLook) {
    engine::GameObject& original = engine::GameObject::Create("Item");
    original.AddComponent<Recorder>().label = "changed";
    original.transform().SetLocalPosition({1, 2, 0});
    engine::GameObject::Create("Shadow", &original).SetActive(false);
    // The original's own hooks are cleared, so what follows was logged by the copy alone.
    g_calls.clear();
    engine::GameObject& copy = engine::Instantiate(original);
    EXPECT_EQ(copy.name(), "Item");
    EXPECT_EQ(copy.transform().localPosition(), engine::Vector3(1, 2, 0));
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy.GetComponent<Recorder>(), original.GetComponent<Recorder>());
    // The copy wakes with the label "changed", so its fields were filled in before Awake ran.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"changed:Awake", "changed:OnEnable"}));
    ASSERT_EQ(copy.childCount(), 1);
    // The child's hidden state is copied too, not reset to active.
    EXPECT_FALSE(copy.GetChild(0)->activeSelf());
}

TEST_F(GameObjectTest, ReparentKeepsTheWorldPosition) {
    engine::GameObject& a = engine::GameObject::Create("A");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    engine::GameObject& item = engine::GameObject::Create("Item");
    item.transform().SetPosition({12, 4, 0});
    item.SetParent(&a);
    // The world position is kept by solving for the local one: (12 - 10) / 2 is 1 for x, and (4 -
    // 0) / 2 is 2 for y.
    EXPECT_NEAR(item.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(item.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(item.transform().position().x, 12.0f, 1e-5f);
    // With false the local position is kept instead. Without a parent, local x of 1 is also the
    // world x, so the item jumps from 12 to 1.
    item.SetParent(nullptr, false);
    EXPECT_NEAR(item.transform().position().x, 1.0f, 1e-5f);
}

}  // namespace
