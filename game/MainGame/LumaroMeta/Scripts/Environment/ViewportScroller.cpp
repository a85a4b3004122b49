/*
 * Moves the camera sideways from pointer drags, within limits worked out from two marker objects.
 * Awake adds a blocker and Init takes it away, so scrolling stays shut until the limits exist.
 * Update then adds the drag or the remaining glide to the camera's x, clamps it and eases it out
 * of the soft margins. The blocker count is static, so whoever adds a blocker must also remove it.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportScroller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/input/Input.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

namespace {

void RegisterResetOnce() {
    // The static local registers the reset once, however many scrollers wake. Count and flag are
    // reset together because the flag must equal "count is 0".
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            ViewportScroller::Instance.Reset();
            ViewportScroller::overlayCount = 0;
            ViewportScroller::isIntractable = true;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

void ViewportScroller::SetIntractable(bool intractable) {
    if (intractable) {
        if (overlayCount == 0)
            engine::Log::Warning("ViewportScroller: a blocker was removed with none registered; ignored");
        else
            --overlayCount;
    } else {
        ++overlayCount;
    }
    isIntractable = overlayCount == 0;
}

void ViewportScroller::Awake() {
    RegisterResetOnce();
    SetIntractable(false);
    Instance = this;
}

void ViewportScroller::Init(engine::Camera& camera) {
    myCamera = &camera;
    defaultCamPos = camera.transform().position();
    const float half = camera.orthographicSize * camera.aspect();
    const float left = minPoint.Get() == nullptr ? defaultCamPos.x : minPoint->transform().position().x;
    const float right = maxPoint.Get() == nullptr ? defaultCamPos.x : maxPoint->transform().position().x;
    // The limits keep the view's edges, not its centre, inside the markers: markers at -3.6 and
    // 3.6 with a half width of 2.8 let the camera go from -0.8 to 0.8, with soft limits at -0.3
    // and 0.3.
    minMaxX = {left + half, right - half};
    minMaxSoftX = {minMaxX.x + SOFT_AREA, minMaxX.y - SOFT_AREA};
    // Call Init once per waking; a second call would remove a blocker that belongs to someone
    // else.
    SetIntractable(true);  // the blocker it added on waking
    initialMovement = true;
    if (isActiveAndEnabled()) {
        StartCoroutine(EndInitialMovement());
    } else {
        // Switched off until its environment shows: the shared runner counts the second.
        engine::Weak<ViewportScroller> self(this);
        CoroutineRunner::DelayedInvoke(1.0f, [self] {
            if (ViewportScroller* scroller = self.Get()) scroller->initialMovement = false;
        });
    }
}

void ViewportScroller::ResetCameraPosition() {
    if (engine::Camera* camera = myCamera.Get()) camera->transform().SetPosition(defaultCamPos);
}

engine::Routine ViewportScroller::EndInitialMovement() {
    engine::WaitSeconds second(1.0f);
    co_await second;
    initialMovement = false;
}

void ViewportScroller::Update() {
    engine::Camera* camera = myCamera.Get();
    if (camera == nullptr) return;
    StackHandler* stack = StackHandler::Instance();
    const bool stackEmpty = stack == nullptr || stack->IsStackEmpty();
    // During the first second after Init the camera is moved even while blockers or an open stack
    // would stop it.
    if (!((isIntractable && stackEmpty) || initialMovement)) return;
    engine::Vector3 position = camera->transform().position();
    float x = position.x + DragDistance(*camera);
    if (!engine::Input::GetMouseButton(0)) {
        // Each frame after release keeps 94% of the speed: 0.1 becomes 0.094, then about 0.088.
        deceleration += (0.0f - deceleration) * DECELERATION_RATE;
        x += deceleration;
    }
    // The inner max keeps the upper limit from falling below the lower one when the world is
    // narrower than the view; std::clamp is undefined for reversed limits.
    x = std::clamp(x, minMaxX.x, std::max(minMaxX.x, minMaxX.y));
    if (x < minMaxSoftX.x) {
        deceleration = 0.0f;
        // Covers 6% of the way back per frame, also during a drag: from -0.8 towards -0.3 the
        // first step is 0.03. The glide is dropped so that it does not work against this.
        x += (minMaxSoftX.x - x) * DECELERATION_RATE;
    } else if (x > minMaxSoftX.y) {
        deceleration = 0.0f;
        x += (minMaxSoftX.y - x) * DECELERATION_RATE;
    }
    camera->transform().SetPosition({x, position.y, position.z});
}

float ViewportScroller::DragDistance(engine::Camera& camera) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A new press starts from its own position, so the jump from the previous release point does
    // not count as a drag.
    if (engine::Input::GetMouseButtonDown(0)) lastMousePosition = {pointer.x, pointer.y, camDistance};
    if (!engine::Input::GetMouseButton(0)) return 0.0f;
    mousePosition = {pointer.x, pointer.y, camDistance};
    // Both points are converted with the camera where it is now, so its own movement since the
    // last frame is not taken for finger movement.
    const float last = camera.ScreenToWorldPoint(lastMousePosition).x;
    const float now = camera.ScreenToWorldPoint(mousePosition).x;
    lastMousePosition = mousePosition;
    // Last minus now moves the camera against the finger, which makes the world follow it. The
    // value stays stored as the glide's starting speed.
    deceleration = last - now;
    return deceleration;
}

}  // namespace game
