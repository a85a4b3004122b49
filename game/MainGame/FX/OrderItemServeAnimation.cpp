/*
 * Pairs served items with recorded landing points, flies them there and counts those under way to
 * find the end of the serve. A serve records its points, sets the end action, takes the hold,
 * calls PlayAnimation for its items and then calls LandWithoutFlights. PlayAnimation raises
 * running_ and Landed lowers it, also for an item that never flies. The end action runs from
 * Landed or from LandWithoutFlights, whichever finds nothing in flight and no hold.
 */
#include "game/MainGame/FX/OrderItemServeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/world/Camera.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"

namespace game {

// Points are appended and repeats are kept, so two views asking for the same id give two landings.
void OrderItemServeAnimation::AddItemPositions(const std::vector<OrderItemView*>& views) {
    // The cards stand on a screen-space canvas: their world position is a screen point.
    for (OrderItemView* view : views)
        if (view != nullptr) landings_.push_back({view->itemId, view->transform().position()});
}

engine::Vector3 OrderItemServeAnimation::BoardPointOf(engine::Vector3 screen, float z) {
    engine::Camera* camera = engine::Camera::main().Get();
    if (camera == nullptr) return {screen.x, screen.y, z};
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    return {world.x, world.y, z};
}

void OrderItemServeAnimation::PlayAnimation(const std::string& itemId, engine::GameObject* item,
                                            std::function<void()> onLanded) {
    // Counted before the early exits, since Landed takes one off on those paths as well.
    ++running_;
    auto found = std::find_if(landings_.begin(), landings_.end(),
                              [&](const PositionMap& landing) { return landing.id == itemId; });
    if (found == landings_.end()) {
        Landed(onLanded);
        return;
    }
    engine::Vector3 end = found->position;
    // Using up the point sends the next item of this id to the next card picture. The position is
    // copied first because erasing invalidates the iterator.
    landings_.erase(found);
    if (item == nullptr || !item->activeInHierarchy()) {
        Landed(onLanded);
        return;
    }
    StartCoroutine(Fly(engine::Weak<engine::GameObject>(item), end, std::move(onLanded)));
}

engine::Routine OrderItemServeAnimation::Fly(engine::Weak<engine::GameObject> item, engine::Vector3 screenEnd,
                                             std::function<void()> onLanded) {
    engine::Vector3 start = item.Get()->transform().position();
    for (float t = 0.0f; t < 1.0f;) {
        engine::GameObject* object = item.Get();
        // Leaves the loop and not the routine, so Landed still runs and the count stays right.
        if (object == nullptr) break;
        // The floor of 0.01 s keeps a zero flight time from dividing by zero.
        t += engine::Time::DeltaTime() / std::max(flightSeconds, 0.01f);
        float u = engine::Clamp(t, 0.0f, 1.0f);
        // Read anew each frame: the board's camera may move while the item flies.
        engine::Vector3 end = BoardPointOf(screenEnd, start.z);
        engine::Vector3 at = start + (end - start) * u;
        // Half a sine wave: nothing at either end and the full arcHeight at u = 0.5.
        at.y += std::sin(u * engine::kPi) * arcHeight;
        object->transform().SetPosition(at);
        co_await engine::NextFrame();
    }
    Landed(onLanded);
}

void OrderItemServeAnimation::Landed(const std::function<void()>& onLanded) {
    // Lowered before the callback and tested after it, so a flight that the callback starts still
    // holds back the end action.
    --running_;
    if (onLanded) onLanded();
    if (running_ > 0 || holding_ || !animationEndAction) return;
    // Emptied before it is called, so it runs once and may itself set a new end action.
    std::function<void()> end = std::move(animationEndAction);
    animationEndAction = {};
    end();
}

void OrderItemServeAnimation::LandWithoutFlights() {
    // If three items all landed at once under the hold, running_ is 0 here and the end action runs
    // now; otherwise the last flight to land runs it.
    holding_ = false;
    if (running_ > 0) return;
    landings_.clear();
    if (!animationEndAction) return;
    std::function<void()> end = std::move(animationEndAction);
    animationEndAction = {};
    end();
}

}  // namespace game
