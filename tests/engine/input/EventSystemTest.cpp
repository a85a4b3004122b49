/*
 * Feeds pointer states into the input layer, runs a frame, and checks which handlers the event
 * system called and in what order. Small components write "Object:Event" lines to one shared log,
 * and most tests compare that whole log, so an extra or misplaced event fails as surely as a lost
 * one. Hits come from a raycaster over plain rectangles, so a test needs no canvas or camera. A
 * fed state takes effect only when a frame runs, which is why the Down, Move and Up helpers each
 * end with one.
 */
#include "engine/input/EventSystem.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "tests/engine/input/RectRaycaster.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::EventKind;
using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using testing::ElementsAre;
using testing_support::RectRaycaster;

std::vector<std::string> g_log;  // "Object:Event", in the order handlers ran

// Logs under the name of the object that holds the handler, so an event that bubbled shows the
// parent's name and not that of the object hit.
void Note(const engine::Component& component, const char* event) {
    g_log.push_back(component.gameObject().name() + ":" + event);
}

/// Takes presses and clicks.
class Tappable : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    engine::Vector2 downPosition;
    void OnPointerDown(PointerEventData& data) override {
        downPosition = data.position;
        Note(*this, "down");
    }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
};

/// Takes presses, clicks and drags.
class Draggable final : public Tappable,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    void OnDrag(PointerEventData&) override { Note(*this, "drag"); }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

/// Only hears the pointer come and go.
class Hoverable final : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
};

/// Passes its pointer-down on to another object, as an input overlay does.
class Forwarder final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // Weak, so a target that has been destroyed reads as null and the press is simply not passed
    // on.
    engine::Weak<GameObject> target;
    // Kept only to compare addresses with the event system's own data.
    const PointerEventData* seen = nullptr;
    void OnPointerDown(PointerEventData& data) override {
        seen = &data;
        if (GameObject* object = target.Get())
            engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(*object, data);
    }
};

class EventSystemTest : public EngineWorldTest {
protected:
    // The log is a global and outlives each fixture, so lines from the test before must go first.
    EventSystemTest() { g_log.clear(); }

    engine::EventSystem& events = Spawn<engine::EventSystem>("EventSystem");
    RectRaycaster& raycaster = Spawn<RectRaycaster>("Canvas");

    /// An object with a T hit over the square [x0, x0 + 100] x [y0, y0 + 100].
    template <class T>
    T& Place(const char* name, float x0, float y0, int depth = 0) {
        GameObject& object = GameObject::Create(name);
        // Both objects of a pair may share a rectangle; depth then decides which is on top, and
        // the higher one wins.
        raycaster.Add(object, x0, y0, x0 + 100, y0 + 100, depth);
        return object.AddComponent<T>();
    }

    // Feeds the same state as Move. It counts as a press only because this pointer was up before;
    // fed again while held, it is a movement.
    void Down(float x, float y, int id = 0) {
        Input::FeedPointer(id, x, y, true);
        RunFrames(1);
    }
    void Move(float x, float y, int id = 0) {
        Input::FeedPointer(id, x, y, true);
        RunFrames(1);
    }
    void Up(float x, float y, int id = 0) {
        Input::FeedPointer(id, x, y, false);
        RunFrames(1);
    }
};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameTargetClicks) {
    Place<Tappable>("Button", 0, 0);
    Down(50, 50);
    Up(55, 52);
    EXPECT_THAT(g_log, ElementsAre("Button:down", "Button:up", "Button:click"));
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectDoesNotClick) {
    Place<Tappable>("A", 0, 0);
    Place<Tappable>("B", 200, 0);
    Down(50, 50);
    // x = 250 lies in B's span of 200 to 300. The release still goes to A, which took the press,
    // and B hears nothing.
    Up(250, 50);
    EXPECT_THAT(g_log, ElementsAre("A:down", "A:up"));
}

TEST_F(EventSystemTest, DragPastTheThresholdGoesToThePressedObjectAndDoesNotClick) {
    Place<Draggable>("Item", 0, 0);
    // Distances count from this press at x = 10: 15 is 5 px away and 25 is 15 px away. The move to
    // 60 adds the second drag, and on release "up" comes before "end".
    Down(10, 10);
    Move(15, 10);  // under 10 px: nothing yet
    Move(25, 10);  // past it: begin, then the first drag
    Move(60, 10);
    Up(60, 10);  // released over the item itself: still no click
    EXPECT_THAT(g_log,
                ElementsAre("Item:down", "Item:begin", "Item:drag", "Item:drag", "Item:up", "Item:end"));
}

TEST_F(EventSystemTest, MoveUnderTheThresholdStillClicks) {
    Place<Draggable>("Item", 0, 0);
    events.pixelDragThreshold = 10;
    Down(10, 10);
    // 9 px from the press, one short of the threshold, so the gesture remains a click.
    Move(19, 10);
    Up(19, 10);
    EXPECT_THAT(g_log, ElementsAre("Item:down", "Item:up", "Item:click"));
}

TEST_F(EventSystemTest, TopmostHitTakesThePress) {
    struct Case {
        int priorityA, priorityB, depthA, depthB;
        const char* winner;
    } cases[] = {
        {5, 1, 0, 9, "A"},        // a higher-sorting raycaster wins whatever the depth
        {1, 5, 9, 0, "B"},        //
        {INT_MIN, 0, 0, 0, "B"},  // a screen canvas beats the world
        {3, 3, 1, 2, "B"},        // same priority: later sibling (higher depth) is on top
    };
    // Each case builds its own pair of raycasters over the same square. The fixture's raycaster
    // has no targets here and so adds no hits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        g_log.clear();
        RectRaycaster& lower = Spawn<RectRaycaster>("RaycasterA");
        RectRaycaster& upper = Spawn<RectRaycaster>("RaycasterB");
        lower.priority = c.priorityA;
        upper.priority = c.priorityB;
        GameObject& a = GameObject::Create("A");
        GameObject& b = GameObject::Create("B");
        a.AddComponent<Tappable>();
        b.AddComponent<Tappable>();
        lower.Add(a, 0, 0, 100, 100, c.depthA);
        upper.Add(b, 0, 0, 100, 100, c.depthB);
        Down(50, 50);
        Up(50, 50);
        EXPECT_THAT(g_log, ElementsAre(std::string(c.winner) + ":down", std::string(c.winner) + ":up",
                                       std::string(c.winner) + ":click"));
        // Removed at once, so that neither raycasters nor objects of this case can take the press
        // of the next one.
        engine::DestroyImmediate(lower.gameObject());
        engine::DestroyImmediate(upper.gameObject());
        engine::DestroyImmediate(a);
        engine::DestroyImmediate(b);
    }
}

TEST_F(EventSystemTest, PressBubblesToTheFirstParentWithAHandler) {
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<Tappable>();
    GameObject& label = GameObject::Create("Label", &panel);
    // Only the label can be hit, and it has no handler of its own. Down, up and click must all
    // climb to the panel.
    raycaster.Add(label, 0, 0, 100, 100);
    Down(50, 50);
    Up(50, 50);
    EXPECT_THAT(g_log, ElementsAre("Panel:down", "Panel:up", "Panel:click"));
}

TEST_F(EventSystemTest, HitWithoutHandlersBlocksWhatLiesBelow) {
    Place<Tappable>("Board", 0, 0, 0);
    GameObject& curtain = GameObject::Create("Curtain");
    // Depth 1 puts the curtain over the board. It has no handlers and no parent, so the press ends
    // there and does not fall through to the board.
    raycaster.Add(curtain, 0, 0, 100, 100, 1);
    Down(50, 50);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    Up(50, 50);
    EXPECT_TRUE(g_log.empty());

    // Moves the pointer without a button state to a point outside both squares; the next frame
    // must drop the old hit.
    Input::FeedPointerMove(0, 500, 500);
    RunFrames(1);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ForwardedDataArrivesAsTheSameData) {
    Tappable& mover = Place<Tappable>("Mover", 500, 500);  // not under the pointer
    Forwarder& overlay = Place<Forwarder>("Overlay", 0, 0);
    overlay.target = &mover.gameObject();
    Down(42, 17);
    // The overlay took the hit but logs nothing itself, so the single line proves that the
    // forwarded call reached the other object.
    EXPECT_THAT(g_log, ElementsAre("Mover:down"));
    EXPECT_EQ(mover.downPosition, engine::Vector2(42, 17));
    // Compares addresses, not contents: the handler must be given the very object the event system
    // keeps for pointer 0.
    EXPECT_EQ(overlay.seen, events.PointerData(0));
}

TEST_F(EventSystemTest, MultiTouchOffLeavesASecondFingerWithoutEvents) {
    Input::SetMultiTouchEnabled(false);
    Place<Tappable>("A", 0, 0);
    Place<Tappable>("B", 200, 0);
    Down(50, 50, 0);
    Down(250, 50, 1);
    Up(250, 50, 1);
    Up(50, 50, 0);
    EXPECT_THAT(g_log, ElementsAre("A:down", "A:up", "A:click"));

    g_log.clear();
    Input::SetMultiTouchEnabled(true);
    // The same four steps as before, now with both fingers heard. Each pointer keeps its own
    // pressed object, so B clicks while A is still held.
    Down(50, 50, 0);
    Down(250, 50, 1);
    Up(250, 50, 1);
    Up(50, 50, 0);
    EXPECT_THAT(g_log, ElementsAre("A:down", "B:down", "B:up", "B:click", "A:up", "A:click"));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossParentAndChild) {
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<Hoverable>();
    raycaster.Add(panel, 0, 0, 300, 100, 0);
    GameObject& icon = GameObject::Create("Icon", &panel);
    icon.AddComponent<Hoverable>();
    raycaster.Add(icon, 0, 0, 100, 100, 1);

    // At 50 the pointer is over the icon and its parent, at 200 over the panel alone, and at 500
    // over neither. Going from icon to panel exits only the icon, because the panel counted as
    // entered all along. Enter and exit both run from child to parent.
    const float path[] = {50, 200, 50, 500};
    for (float x : path) {
        Input::FeedPointerMove(0, x, 50);
        RunFrames(1);
    }
    EXPECT_THAT(g_log, ElementsAre("Icon:enter", "Panel:enter", "Icon:exit", "Icon:enter", "Icon:exit",
                                   "Panel:exit"));
}

// A pointer that does not move is looked at again a few times a second, not
// every frame; what comes to lie under it is still entered.
TEST_F(EventSystemTest, AStillPointerIsRaycastSeldomButStillSeesWhatAppearsUnderIt) {
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<Hoverable>();
    raycaster.Add(panel, 0, 0, 100, 100);
    // An inactive object gives no hit, so the pointer rests over nothing until the panel is
    // switched on.
    panel.SetActive(false);
    Input::FeedPointerMove(0, 50, 50);
    RunFrames(1);
    int before = raycaster.raycasts;
    RunFrames(60);
    // Raycasting each frame would give 60 here; at most 7 are allowed for a pointer at rest.
    EXPECT_LE(raycaster.raycasts - before, 7);
    EXPECT_TRUE(g_log.empty());
    panel.SetActive(true);
    // Nothing moves the pointer, so the enter can come only from a periodic raycast, which must
    // fall within these 10 frames.
    RunFrames(10);
    EXPECT_THAT(g_log, ElementsAre("Panel:enter"));
}

TEST_F(EventSystemTest, HandlersRunBeforeUpdatesOfTheSameFrame) {
    // Samples both facts inside Update. They are true together only if input and the event system
    // were brought up to date earlier in that frame.
    struct OverProbe final : engine::Behaviour {
        std::vector<bool> over;
        void Update() override {
            over.push_back(engine::EventSystem::current()->IsPointerOverGameObject() &&
                           Input::GetMouseButtonDown(0));
        }
    };
    OverProbe& probe = Spawn<OverProbe>("Probe");
    Place<Tappable>("Button", 0, 0);
    Down(50, 50);
    ASSERT_EQ(probe.over.size(), 1u);
    EXPECT_TRUE(probe.over[0]);
}

}  // namespace
