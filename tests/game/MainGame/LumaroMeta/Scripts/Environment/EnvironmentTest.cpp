/*
 * Exercises the environments of the story screen together with the tab bar, the camera moves, the
 * drag scrolling and the floating task buttons. The handler switches the active environment and
 * tells its listeners; tab clicks go through the same switch unless the tab is locked. The
 * viewport part turns scrolling and floating on when the view is narrower than the wanted world
 * width, and both work from the one shared camera. Tests change fields or feed pointer input, step
 * frames or time, and then read the camera and button positions. The blocker count for scrolling
 * is static, so calls that block and unblock it have to be paired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloaterItem.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// Five environments under a handler, the tab bar and a 540 x 960 story camera.
class EnvironmentTest : public EngineWorldTest {
protected:
    EnvironmentTest() {
        engine::GameObject& eye = engine::GameObject::Create("Meta Camera");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        // With a half height of 5, this aspect gives a half width of 5 * 540 / 960 = 2.8125 world
        // units, the figure behind the edge positions in the tests below.
        camera->SetAspect(540.0f / 960.0f);
        Spawn<CameraRefHolder>("CameraRefHolder").MetaCamera = &eye;

        engine::GameObject& bar = engine::GameObject::Create("Bar");
        tabs = &bar.AddComponent<LumaroEnvironmentBar>();
        // Tabs are added in the order of their enum values, because Tab() uses the type as an
        // index into this list.
        for (int type = 0; type < 5; ++type) {
            engine::GameObject& tab = engine::GameObject::Create("Tab", &bar);
            EnvironmentButton& button = tab.AddComponent<EnvironmentButton>();
            button.environmentType = static_cast<ENVIRONMENT_TYPE>(type);
            button.environmentImage =
                &engine::GameObject::Create("Picture", &tab).AddComponent<engine::Image>();
            button.activeSprite = Plate("Active");
            button.inactiveSprite = Plate("Inactive");
            button.lockSprite = Plate("Locked");
            button.lockObject = &engine::GameObject::Create("Lock", &tab);
            tabs->environmentButtons.emplace_back(&button);
        }

        engine::GameObject& root = engine::GameObject::Create("Environments");
        // The root stays inactive while its components are added and linked, so they first wake
        // with their references in place. Activating it earlier would start the handler without
        // environments or a viewport.
        root.SetActive(false);
        handler = &root.AddComponent<LumaroEnvironmentHandler>();
        viewport = &root.AddComponent<ViewportItemsHandler>();
        scroller = &root.AddComponent<ViewportScroller>();
        scroller->minPoint = &engine::GameObject::Create("Min", &root);
        scroller->maxPoint = &engine::GameObject::Create("Max", &root);
        // The world reaches from -10 to 10, so the camera's centre can go no further than 10 -
        // 2.8125 = 7.1875 to the right.
        scroller->minPoint->transform().SetPosition({-10.0f, 0.0f, 0.0f});
        scroller->maxPoint->transform().SetPosition({10.0f, 0.0f, 0.0f});
        floater = &root.AddComponent<ViewportFloater>();
        viewport->viewPortScroller = scroller;
        viewport->viewPortFloater = floater;
        // The view is 5.625 units wide, less than 7.2, so scrolling and floating are on in the
        // room.
        viewport->minCameraWidthInWorld = 7.2f;
        handler->viewPortItemHandler = viewport;
        offsets = &root.AddComponent<CameraOffsetHandler>();
        offsets->_camTransform = &eye;
        handler->cameraOffsetHandler = offsets;
        for (int type = 0; type < 5; ++type) {
            engine::GameObject& part = engine::GameObject::Create("Environment", &root);
            LumaroEnvironment& environment = part.AddComponent<LumaroEnvironment>();
            environment.environmentType = static_cast<ENVIRONMENT_TYPE>(type);
            handler->Environments.emplace_back(&environment);
        }
        // Registration and removal both take this same shared pointer, which is how the handler
        // can recognise a listener it already has.
        listener = std::make_shared<std::function<void(LumaroEnvironment*)>>(
            [this](LumaroEnvironment* environment) { seen.push_back(environment); });
        root.SetActive(true);
        RunFrames(1);  // the handler starts in the room
    }
    // Pointer input is global state, so it is cleared here to keep a finger left down from leaking
    // into the next test.
    ~EnvironmentTest() override { engine::Input::ResetAll(); }

    // The tests tell plates apart by name alone, so a single white pixel is enough.
    static engine::SpritePtr Plate(const std::string& name) {
        return engine::Sprite::FromPixels(name, 1, 1, {engine::Color32(255, 255, 255, 255)}, {});
    }
    float CameraX() const { return camera->transform().position().x; }
    EnvironmentButton& Tab(ENVIRONMENT_TYPE type) {
        return *tabs->environmentButtons[static_cast<int>(type)].Get();
    }

    engine::Camera* camera = nullptr;
    LumaroEnvironmentBar* tabs = nullptr;
    LumaroEnvironmentHandler* handler = nullptr;
    ViewportItemsHandler* viewport = nullptr;
    ViewportScroller* scroller = nullptr;
    ViewportFloater* floater = nullptr;
    CameraOffsetHandler* offsets = nullptr;
    LumaroEnvironmentHandler::Listener listener;
    std::vector<LumaroEnvironment*> seen;
};

TEST_F(EnvironmentTest, SwitchingShowsOneEnvironmentAndTellsListenersOnlyOnAChange) {
    EXPECT_EQ(handler->ActiveEnvironmentType(), ENVIRONMENT_TYPE::ROOM);
    handler->RegisterOnEnvironmentChanged(listener);
    handler->RegisterOnEnvironmentChanged(listener);  // once only

    // The room is already active, so this switch must not reach the listener.
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::ROOM);
    EXPECT_TRUE(seen.empty());
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::WARDROBE);
    // One entry after one change also proves that the double registration counted once.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], handler->GetEnvironment(ENVIRONMENT_TYPE::WARDROBE));
    EXPECT_TRUE(seen[0]->gameObject().activeSelf());
    EXPECT_FALSE(handler->GetEnvironment(ENVIRONMENT_TYPE::ROOM)->gameObject().activeSelf());
    EXPECT_EQ(Tab(ENVIRONMENT_TYPE::WARDROBE).environmentImage->sprite()->Name(), "Active");

    // Switching to NONE counts as a change too: the listener is called with null, which makes the
    // second entry in seen.
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::NONE);
    EXPECT_EQ(handler->ActiveEnvironment(), nullptr);
    EXPECT_EQ(seen.back(), nullptr);
    handler->DeregisterOnEnvironmentChanged(listener);
    handler->SwitchToInitialEnvironment();
    // The return to the first environment came after the removal, so the count stays at two.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(tabs->IsEnvironmentUnlocked(ENVIRONMENT_TYPE::ROOM));
}

TEST_F(EnvironmentTest, ALockedTabShowsTheToastAndDoesNotSwitch) {
    handler->RegisterOnEnvironmentChanged(listener);
    // SALON starts locked, so the click neither switches nor calls the listener. The same click
    // works further down once the tab is unlocked.
    Tab(ENVIRONMENT_TYPE::SALON).OnEnvironmentButtonClick();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(handler->ActiveEnvironmentType(), ENVIRONMENT_TYPE::ROOM);

    for (ENVIRONMENT_TYPE open : {ENVIRONMENT_TYPE::HOME, ENVIRONMENT_TYPE::DIFFERENT}) {
        EXPECT_TRUE(tabs->IsEnvironmentUnlocked(open));
        Tab(open).OnEnvironmentButtonClick();
        EXPECT_EQ(handler->ActiveEnvironmentType(), open);
    }
    tabs->SetUnlockEnvironment(ENVIRONMENT_TYPE::SALON);
    Tab(ENVIRONMENT_TYPE::SALON).OnEnvironmentButtonClick();
    EXPECT_EQ(handler->ActiveEnvironmentType(), ENVIRONMENT_TYPE::SALON);
}

TEST_F(EnvironmentTest, TabLooks) {
    // Sets up one tab of each look: HOME is active, SALON is unlocked but not active, and WARDROBE
    // is still locked.
    tabs->SetUnlockEnvironment(ENVIRONMENT_TYPE::SALON);
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::HOME);
    struct Look {
        ENVIRONMENT_TYPE type;
        const char* plate;
        bool padlock;
    };
    // Every tab keeps its size and place: the plate and the padlock tell them apart.
    for (const Look& look : std::vector<Look>{{ENVIRONMENT_TYPE::HOME, "Active", false},
                                              {ENVIRONMENT_TYPE::SALON, "Inactive", false},
                                              {ENVIRONMENT_TYPE::WARDROBE, "Locked", true}}) {
        SCOPED_TRACE(static_cast<int>(look.type));
        EnvironmentButton& tab = Tab(look.type);
        EXPECT_EQ(tab.environmentImage->sprite()->Name(), look.plate);
        EXPECT_EQ(tab.lockObject->activeSelf(), look.padlock);
        EXPECT_EQ(tab.environmentImage->transform().localScale(), engine::Vector3::One());
        EXPECT_EQ(tab.environmentImage->transform().localPosition(), engine::Vector3());
    }
    // A locked tab that opens loses its padlock.
    tabs->SetUnlockEnvironment(ENVIRONMENT_TYPE::WARDROBE);
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::WARDROBE);
    EXPECT_FALSE(Tab(ENVIRONMENT_TYPE::WARDROBE).lockObject->activeSelf());
}

TEST_F(EnvironmentTest, CameraMovesLastHalfASecondAndAZeroOffsetStaysPut) {
    // A zero offset must not start a move at all, so IsMoving is false straight after the call.
    offsets->MoveCamera({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(offsets->IsMoving());
    offsets->MoveCamera({2.0f, 0.0f, 0.0f});
    Advance(0.25);
    // Halfway through the half second the camera has covered about half of the 2 units. The
    // tolerance of 0.1 leaves room for frame steps.
    EXPECT_NEAR(CameraX(), 1.0f, 0.1f);
    // The new move replaces the running one and takes its own half second, from about 1 back to 0,
    // so a quarter second later the camera is near 0.5.
    offsets->RecenterCamera();  // from where the first move has brought it
    Advance(0.25);
    EXPECT_NEAR(CameraX(), 0.5f, 0.1f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    EXPECT_FALSE(offsets->IsMoving());
}

// Positions are fractions of the view, and a negative shift moves the view down or left. A focus
// from 0.1 to 0.5 in a band starting at 0.3 gives 0.1 - 0.3 = -0.2, which puts its low end exactly
// on the band's edge. When the focus is taller than the band, the high end decides: 0.9 - 0.8 =
// 0.1.
TEST(CameraFramingTest, TheViewMovesJustEnoughToShowTheFocusInTheClearBand) {
    struct Case {
        const char* what;
        float low, high, clearLow, clearHigh, shift;
    } cases[] = {
        {"inside already", 0.4f, 0.7f, 0.3f, 1.0f, 0.0f},
        {"under a popup's top", 0.1f, 0.5f, 0.3f, 1.0f, -0.2f},
        {"above the band", 0.5f, 1.1f, 0.0f, 1.0f, 0.1f},
        {"taller than the band: its top in", 0.0f, 0.9f, 0.3f, 0.8f, 0.1f},
        {"left of the view", -0.2f, 0.1f, 0.0f, 1.0f, -0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CameraOffsetHandler::FramingShift(c.low, c.high, c.clearLow, c.clearHigh, 0.0f), c.shift,
                    1e-5f);
    }
    // The margin narrows the band, so its low edge becomes 0.35 and the shift 0.2 - 0.35 = -0.15.
    EXPECT_NEAR(CameraOffsetHandler::FramingShift(0.2f, 0.5f, 0.3f, 1.0f, 0.05f), -0.15f,
                1e-5f);  // with a margin
}

TEST_F(EnvironmentTest, FramingLowersTheViewUntilTheFocusStandsAboveThePopupAndAddsTheTasksOffset) {
    // A figure 3 units tall with its feet 4 units under the view's middle; a popup over the lower 40%.
    const engine::Bounds figure({0.0f, -2.5f, 0.0f}, {1.5f, 3.0f, 0.0f});
    // The feet are at y -4, which is 0.1 of the 10 unit view. To reach 0.42 the view goes down by
    // 0.32 of its height, 3.2 units, while the task's own offset moves it 0.5 to the right.
    offsets->FrameUncovered({0.5f, 0.0f, 0.0f}, figure, 0.4f, 1.0f);
    Advance(0.6);
    EXPECT_FALSE(offsets->IsMoving());
    EXPECT_FLOAT_EQ(CameraX(), 0.5f);
    const float feet = camera->WorldToViewportPoint(figure.min()).y;
    EXPECT_NEAR(feet, 0.42f, 1e-3f);  // the band's bottom and the margin
    // Framed already: only the offset is left, and none at all goes back to rest.
    offsets->FrameUncovered({}, engine::Bounds({0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 0.0f}), 0.0f, 1.0f);
    // This box spans 0.75 to 0.85 of the view at rest, but would lie above the top of the lowered
    // view. Ending at y 0 shows that framing is measured from the resting place and not from where
    // the camera stands.
    Advance(0.6);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0.0f);
}

TEST_F(EnvironmentTest, AReleaseGlidesOnAndEasesBackFromTheSoftEdge) {
    ASSERT_TRUE(viewport->scrollerEnabled);
    ASSERT_TRUE(scroller->enabled());
    Advance(1.1);  // past the first second, with no blocker left
    engine::Input::FeedPointer(0, 300.0f, 480.0f, true);
    RunFrames(1);
    // The finger moves 20 pixels to the left, so the camera goes right, as if the scene were
    // pulled along.
    engine::Input::FeedPointerMove(0, 280.0f, 480.0f);
    RunFrames(1);
    const float dragged = CameraX();
    EXPECT_GT(dragged, 0.0f);  // the view follows the finger
    engine::Input::FeedPointer(0, 280.0f, 480.0f, false);
    RunFrames(1);
    const float first = CameraX() - dragged;
    RunFrames(1);
    const float second = CameraX() - dragged - first;
    // The glide starts from the last drag step and loses 6% each frame: a drag of 1 unit would be
    // followed by steps of 0.94 and 0.8836.
    EXPECT_NEAR(first, dragged * 0.94f, 1e-4f);
    EXPECT_NEAR(second, first * 0.94f, 1e-4f);

    // The hard edge is 7.1875 and the soft edge lies half a unit inside it, at 6.6875.
    const float hard = 10.0f - 5.0f * 540.0f / 960.0f, soft = hard - 0.5f;
    scroller->deceleration = 20.0f;  // a fling far past the edge
    RunFrames(1);
    // Within one frame the fling is stopped at the hard edge and eased 6% of the way back to the
    // soft one: 7.1875 - 0.5 * 0.06 = 7.1575. The leftover speed is dropped, or it would push the
    // camera outward again.
    EXPECT_FLOAT_EQ(CameraX(), hard + (soft - hard) * 0.06f);
    EXPECT_EQ(scroller->deceleration, 0.0f);
    RunFrames(200);
    EXPECT_NEAR(CameraX(), soft, 1e-3f);
}

TEST_F(EnvironmentTest, BlockersStopScrollingAndNeverGoBelowZero) {
    Advance(1.1);
    ViewportScroller::DeactivateScrolling();
    // This speed would carry the camera along on the next frame if the blocker did not hold it.
    scroller->deceleration = 0.5f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    ViewportScroller::ActivateScrolling();
    // Capturing starts after the matching call, so the warning can only come from the surplus one.
    engine::LogCapture log;
    ViewportScroller::ActivateScrolling();  // one too many: ignored
    EXPECT_EQ(ViewportScroller::overlayCount, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ViewportScroller"));
    // A single blocker must stop scrolling again at once. Had the surplus call taken the count to
    // -1, this one would only bring it back to zero. The final call leaves the count at zero.
    ViewportScroller::DeactivateScrolling();
    EXPECT_FALSE(ViewportScroller::isIntractable);
    ViewportScroller::ActivateScrolling();
    EXPECT_TRUE(ViewportScroller::isIntractable);
}

TEST_F(EnvironmentTest, AWideViewNeverScrollsOrFloats) {
    camera->SetAspect(1.5f);  // 15 world units across
    // The aspect changed after the handler had started, so the viewport is set up again by hand.
    // At 15 units the view is wider than the 7.2 wanted, and both parts switch off.
    viewport->Init(*camera);
    viewport->OnEnvironmentChanged(handler->ActiveEnvironment());
    EXPECT_FALSE(scroller->enabled());
    EXPECT_FALSE(floater->enabled());
    // Going to another environment and back must not turn the scroller on again.
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::HOME);
    handler->SwitchEnvironment(ENVIRONMENT_TYPE::ROOM);
    EXPECT_FALSE(scroller->enabled());
}

TEST_F(EnvironmentTest, TaskButtonsBeyondTheEdgesStandAtTheEdges) {
    struct Case {
        float x;
        float expectedX;
        float rightX;  // where the button's right side points: -1 when turned about the vertical axis
    };
    // The edges are half the view's width from its centre. A button 1 unit wide at x 5 is pulled
    // in to 2.8125 - 0.5 = 2.3125 and turned round, one at -4 goes to -2.3125 unturned, and one at
    // 1 stays where it is.
    const float right = 2.8125f, left = -2.8125f;
    std::vector<engine::Weak<ViewportFloaterItem>> items;
    const std::vector<Case> cases = {
        {5.0f, right - 0.5f, -1.0f}, {-4.0f, left + 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        ViewportFloaterItem& item = Spawn<ViewportFloaterItem>("TaskButton");
        item.transform().SetPosition({c.x, 1.0f, 0.0f});
        item.boundArea.size = {1.0f, 1.0f, 0.0f};
        items.emplace_back(&item);
    }
    viewport->SetFloaterItems(items);
    // Moving along z leaves the edges of an orthographic view where they are, so the expected x
    // values still hold.
    camera->transform().SetPosition({0.0f, 0.0f, -9.0f});  // any move wakes the floater
    RunFrames(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::Transform& button = items[i]->transform();
        EXPECT_NEAR(button.position().x, cases[i].expectedX, 1e-4f) << i;
        EXPECT_NEAR(button.right().x, cases[i].rightX, 1e-4f) << i;
        EXPECT_NEAR(button.up().y, 1.0f, 1e-4f) << i;  // never upside down
        EXPECT_FLOAT_EQ(button.position().y, 1.0f);
    }
}

TEST_F(EnvironmentTest, EditButtonsFloatFromTheirHandOverAndOneMadeWhileShownJoinsThem) {
    // The story view is narrower than the room: the floater runs in the room.
    ASSERT_TRUE(floater->enabled());
    engine::GameObject& loader = engine::GameObject::Create("Loader");
    TaskHandler& tasks = loader.AddComponent<TaskHandler>();
    // Makes a completed task for the room whose edit button stands at the given x, with one
    // operation and a square picture that sets the button's bounds.
    auto edit = [](float x) {
        auto task = std::make_shared<TaskDataSO>();
        task->taskEnvironment = ENVIRONMENT_TYPE::ROOM;
        task->operationGroupData.taskOperationsData = {TaskOperationData{}};
        auto button = std::make_shared<TaskButtonDataSO>();
        button->buttonPlacementLocalToEnvironment = {x, 1.0f};
        button->taskControlSprite = engine::Sprite::Placeholder("Story/Edit", 128, 128);
        task->editButtonData = button;
        return task;
    };
    // As the loader shows a scenario: the buttons show, the viewport takes their floater parts.
    tasks.OnScenarioActivated();
    // The list is still empty here. Handing it over while the buttons are shown is what lets a
    // button made later join the floater.
    viewport->SetFloaterItems(tasks.FloaterParts());
    // A task played now leaves a button beyond the right edge; it is pulled in on the next
    // frame, though the camera has not moved: at the right x minus its half width, turned round.
    tasks.OnTaskCompleted(edit(4.0f), [] {});
    ASSERT_EQ(tasks.FloaterParts().size(), 1u);
    ASSERT_EQ(floater->items.size(), 1u);
    EXPECT_EQ(floater->items[0].Get(), tasks.FloaterParts()[0].Get());
    EXPECT_NEAR(floater->items[0]->boundArea.extents().x, 0.64f, 1e-4f);  // the picture's half width
    RunFrames(1);
    engine::Transform& button = floater->items[0]->transform();
    // The button was placed at 4, beyond the edge at 2.8125, and ends at 2.1725 so that its whole
    // width fits.
    EXPECT_NEAR(button.position().x, 2.8125f - 0.64f, 1e-4f);
    // The half turn is about the vertical axis, which flips the right side to -1 but keeps up at
    // 1; a turn about the view axis would stand the picture on its head.
    EXPECT_NEAR(button.eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NEAR(button.right().x, -1.0f, 1e-4f);  // drawn as a mirror image
    EXPECT_NEAR(button.up().y, 1.0f, 1e-4f);

    // Hidden with its scenario: a later button is not handed over.
    tasks.OnScenarioDeactivated();
    viewport->ClearFloaterItems();
    tasks.OnTaskCompleted(edit(0.0f), [] {});
    // The task handler keeps both buttons while the floater list stays empty, so a button made
    // while hidden is stored but not floated.
    EXPECT_EQ(tasks.FloaterParts().size(), 2u);
    EXPECT_TRUE(floater->items.empty());
}

}  // namespace
}  // namespace game
