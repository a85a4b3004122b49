/*
 * Checks that a press and release over a world object's collider raises its click event once, and
 * that the same tap elsewhere on the screen raises none. The fixture sets up an event system, a
 * camera with a 2D raycaster and a button with a box collider, and the test reaches the button
 * only through fed pointer input and stepped frames.
 */
#include "game/MainGame/UI/Widgets/WorldInputButton.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class WorldInputButtonTest : public EngineWorldTest {
protected:
    WorldInputButtonTest() {
        engine::Screen::SetSize(540, 960);
        camera.transform().SetPosition({0, 0, -10});
        camera.gameObject().AddComponent<engine::Physics2DRaycaster>();
        button.gameObject().AddComponent<engine::BoxCollider2D>();
    }

    void Tap(float x, float y) {
        // Press and release each get a frame of their own, so the pointer is down for one frame
        // and up in the next.
        engine::Input::FeedPointer(0, x, y, true);
        RunFrames(1);
        engine::Input::FeedPointer(0, x, y, false);
        RunFrames(1);
    }

    engine::EventSystem& events = Spawn<engine::EventSystem>("EventSystem");
    engine::Camera& camera = Spawn<engine::Camera>("Camera");
    WorldInputButton& button = Spawn<WorldInputButton>("Sign");
};

TEST_F(WorldInputButtonTest, ATapOnItsColliderRaisesTheClickEventAndATapBesideDoesNot) {
    int clicks = 0;
    engine::Subscription heard = button.onClickEvent.Add([&] { ++clicks; });
    // (270, 480) is the centre of the 540 by 960 screen set in the fixture, and the camera sits at
    // x 0, y 0.
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
    Tap(10, 10);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
