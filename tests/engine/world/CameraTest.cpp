/*
 * Checks how an orthographic camera converts between screen, viewport, camera and world space, and
 * how the main camera is chosen. The usual camera stands at z = -10 with a half height of 5, so a
 * 540 x 960 screen shows 5.625 x 10 units. The screen size is shared state that the conversions
 * read when called, so tests set it before they convert. A screen or viewport point carries its
 * distance from the camera in z.
 */
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Camera;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public EngineWorldTest {
protected:
    CameraTest() { engine::Screen::SetSize(540, 960); }
    // A test may leave another screen size behind, and it outlives the fixture, so it is put back
    // here.
    ~CameraTest() override { engine::Screen::SetSize(540, 960); }

    // Members are initialised before the constructor body, so the camera exists before the screen
    // size is set.
    Camera& camera = MakeCamera();

    Camera& MakeCamera() {
        Camera& made = Spawn<Camera>("Main Camera");
        made.transform().SetPosition({0.0f, 0.0f, -10.0f});
        made.orthographicSize = 5.0f;
        return made;
    }
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // Half the view's width is 5 * 540 / 960 = 2.8125. With the camera at (3, -2), the top-left
    // corner is therefore 3 - 2.8125 = 0.1875 across and -2 + 5 = 3 up. World z is the camera's
    // -10 plus the depth.
    struct Case {
        const char* what;
        Vector3 cameraAt;
        int screenW, screenH;
        Vector3 screen;
        Vector3 world;
    } cases[] = {
        {"centre", {0, 0, -10}, 540, 960, {270, 480, 10}, {0, 0, 0}},
        {"bottom-left", {0, 0, -10}, 540, 960, {0, 0, 10}, {-2.8125f, -5, 0}},
        {"top-right", {0, 0, -10}, 540, 960, {540, 960, 10}, {2.8125f, 5, 0}},
        {"depth 0 is the camera's plane", {0, 0, -10}, 540, 960, {540, 0, 0}, {2.8125f, -5, -10}},
        {"camera moved", {3, -2, -10}, 540, 960, {270, 480, 10}, {3, -2, 0}},
        {"camera moved, corner", {3, -2, -10}, 540, 960, {0, 960, 10}, {0.1875f, 3, 0}},
        {"landscape screen", {0, 0, -10}, 1920, 1080, {1920, 1080, 10}, {5.0f * 1920 / 1080, 5, 0}},
        {"landscape, quarter", {0, 0, -10}, 1920, 1080, {480, 270, 10}, {-2.5f * 1920 / 1080, -2.5f, 0}},
    };
    const engine::ICanvasCamera& canvasCamera = camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSize(c.screenW, c.screenH);
        camera.transform().SetPosition(c.cameraAt);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(canvasCamera.WorldToScreenPoint(c.world), c.screen);  // as a canvas asks
        // Viewport coordinates run from 0 to 1 across the screen; depth stays in world units.
        Vector3 viewport{c.screen.x / c.screenW, c.screen.y / c.screenH, c.screen.z};
        ExpectNear(camera.ViewportToWorldPoint(viewport), c.world);
        ExpectNear(camera.WorldToViewportPoint(c.world), viewport);
    }
}

TEST_F(CameraTest, SetAspectOverridesTheScreenUntilReset) {
    // The half width is the half height times the aspect, so 1 gives 5 and the screen's 0.5625
    // gives 2.8125 again.
    camera.SetAspect(1.0f);
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {5, 5, 0});
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {2.8125f, 5, 0});
}

TEST_F(CameraTest, TurnedCameraMapsScreenRightAlongItsOwnRight) {
    camera.transform().SetPosition({1, 2, -10});
    camera.transform().SetEulerAngles({0, 0, 90});  // its right now points along world +y
    // The point is (0, 1, 10) from the camera in world axes. One unit along world +y is one unit
    // to the turned camera's right.
    ExpectNear(camera.WorldToCameraLocal({1, 3, 0}), {1, 0, 10});
    ExpectNear(camera.CameraLocalToWorld({1, 0, 10}), {1, 3, 0});
    // The right edge's middle of the screen is half the view's width along world +y.
    ExpectNear(camera.ScreenToWorldPoint({540, 480, 10}), {1, 2 + 2.8125f, 0});
}

TEST_F(CameraTest, RayThroughScreenPointStartsAtTheNearPlaneAlongTheView) {
    // The view is orthographic, so even a corner ray runs straight along +z. It starts at the near
    // plane, not at the camera.
    engine::Ray ray = camera.ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.origin, {2.8125f, 5, -10 + camera.nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main().Get(), nullptr);  // not tagged yet
    camera.gameObject().tag = "MainCamera";
    Camera& second = MakeCamera();
    second.gameObject().tag = "MainCamera";
    // The lower depth puts this camera first in allCameras, but it does not make it the main one.
    second.depth = -1.0f;
    EXPECT_EQ(Camera::main().Get(), &camera);

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main().Get(), &second);
    camera.SetEnabled(true);
    ASSERT_EQ(Camera::allCamerasCount(), 2);
    EXPECT_EQ(Camera::allCameras().front(), &second);  // lower depth first

    engine::Weak<Camera> main = Camera::main();
    // The reference camera dangles from here on, while the weak handle reads as null. Only second
    // may still be used.
    engine::DestroyImmediate(camera.gameObject());
    EXPECT_EQ(main.Get(), nullptr);
    EXPECT_EQ(Camera::main().Get(), &second);
}

}  // namespace
