/*
 * Moves a spark along a bent path between two objects and flashes over the far one. PlayFindEffect
 * stores the ends, makes the two marks if needed and starts two routines side by side: one moves
 * the spark and runs the callback, the other times the flash and finally hides both marks. Ends
 * and marks are held weakly and read again after each wait, since they may be destroyed in
 * between.
 */
#include "game/MainGame/Systems/Orders/FindItemEffect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/WobbleAnimation.h"

namespace game {
namespace {

engine::GameObject& Mark(const char* name, engine::GameObject& parent, float size, engine::Color colour) {
    engine::GameObject& mark = engine::GameObject::Create(name, &parent);
    mark.AddComponent<engine::RectTransform>().SetSizeDelta({size, size});
    engine::Image& image = mark.AddComponent<engine::Image>();
    image.color = colour;
    // A mark that took raycasts could catch touches meant for what lies beneath it.
    image.raycastTarget = false;
    mark.SetActive(false);
    return mark;
}

}  // namespace

void FindItemEffect::PlayFindEffect(engine::GameObject& start, engine::GameObject& target,
                                    std::function<void()> onComplete) {
    startPoint_ = &start;
    endPoint_ = &target;
    _onComplete = std::move(onComplete);
    PlayFindEffect();
}

void FindItemEffect::PlayFindEffect() {
    if (startPoint_.Get() == nullptr || endPoint_.Get() == nullptr) return;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    MakeMarks();
    // A replay has to end the earlier routines first: two movers would pull at the same spark, and
    // the old timer would hide the new run's marks too soon.
    StopAllCoroutines();
    travelling_ = true;
    StartCoroutine(MoveTrailWithCurve());
    StartCoroutine(WaitAndPlayBlastEffect());
}

void FindItemEffect::MakeMarks() {
    if (trail_.Get() != nullptr && blast_.Get() != nullptr) return;
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    engine::GameObject* parent = canvas != nullptr ? &canvas->gameObject() : &gameObject();
    trail_ = &Mark("FindTrail", *parent, 22.0f, engine::Color(1.0f, 0.92f, 0.35f, 1.0f));
    blast_ = &Mark("FindBlast", *parent, 90.0f, engine::Color(1.0f, 0.95f, 0.55f, 0.55f));
}

engine::Vector3 FindItemEffect::ScreenPointOf(engine::GameObject& object) {
    // Canvas objects stand on screen already; board objects go through the camera.
    if (object.GetComponent<engine::RectTransform>() != nullptr) return object.transform().position();
    engine::Camera* camera = engine::Camera::main().Get();
    engine::Vector3 world = object.transform().position();
    if (camera == nullptr) return world;
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Depth is dropped so that the point lies flat on the screen, where the marks are placed.
    return {screen.x, screen.y, 0.0f};
}

engine::Routine FindItemEffect::MoveTrailWithCurve() {
    if (engine::GameObject* trail = trail_.Get()) {
        trail->SetActive(false);  // its line starts anew
        trail->SetActive(true);
    }
    // speed is a duration, so 0.5 gives a rate of 2 and a frame of 0.1 seconds advances t by 0.2.
    // The floor of 0.01 prevents a division by zero.
    float rate = 1.0f / std::max(speed, 0.01f);
    for (float t = 0.0f;;) {
        t = std::min(t + engine::Time::DeltaTime() * rate, 1.0f);
        engine::GameObject* start = startPoint_.Get();
        engine::GameObject* end = endPoint_.Get();
        engine::GameObject* trail = trail_.Get();
        // Leaves the loop, not the routine, so that travelling_ is still cleared and the callback
        // still runs.
        if (start == nullptr || end == nullptr || trail == nullptr) break;
        float u = curve.Evaluate(t);
        engine::Vector3 a = ScreenPointOf(*start);
        engine::Vector3 c = ScreenPointOf(*end);
        engine::Vector3 b = a + bend;
        // A quadratic Bezier curve built from three interpolations. From (0, 0) to (200, 0) with
        // the bend 120 below the start, u = 0.5 gives b1 = (0, -60), b2 = (100, -60) and the point
        // (50, -60). The ends are read anew in each pass, so the path follows a moving card or
        // item.
        engine::Vector3 b1 = a + (b - a) * u;
        engine::Vector3 b2 = b + (c - b) * u;
        trail->transform().SetPosition(b1 + (b2 - b1) * u);
        co_await engine::NextFrame();
        // Tested after the wait, so the spark is placed at the target for a frame before the
        // callback runs.
        if (t >= 1.0f) break;
    }
    travelling_ = false;
    // Called through a copy, because the callback may start another effect and thereby replace
    // _onComplete while it is still running.
    std::function<void()> done = _onComplete;
    if (done) done();
}

engine::Routine FindItemEffect::WaitAndPlayBlastEffect() {
    // With the default times the flash starts at 0.32 seconds, before the spark arrives at 0.5,
    // and both marks are hidden at about 0.82. The mover itself leaves the spark visible.
    co_await engine::WaitSeconds(blastSpeed);
    engine::GameObject* blast = blast_.Get();
    engine::GameObject* end = endPoint_.Get();
    if (blast != nullptr && end != nullptr) {
        blast->transform().SetPosition(ScreenPointOf(*end));
        blast->SetActive(true);
        if (WobbleAnimation* wobble = CoreAnimationManager::Wobble())
            wobble->PlayWobbleAnimation(end->transform(), {});
    }
    co_await engine::WaitSeconds(blastSeconds);
    if (engine::GameObject* shown = blast_.Get()) shown->SetActive(false);
    if (engine::GameObject* trail = trail_.Get()) trail->SetActive(false);
}

void FindItemEffect::OnDestroy() {
    // The marks stand outside the card: they go with it.
    if (engine::GameObject* trail = trail_.Get()) engine::Destroy(*trail);
    if (engine::GameObject* blast = blast_.Get()) engine::Destroy(*blast);
}

}  // namespace game
