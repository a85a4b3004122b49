#include "game/MainGame/FX/OrderItemServeAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"

namespace game {

void OrderItemServeAnimation::AddItemPositions(const std::vector<OrderItemView*>& views) {
    for (OrderItemView* view : views)
        if (view != nullptr) landings_.push_back({view->itemId, view->transform().position()});
}

void OrderItemServeAnimation::PlayAnimation(const std::string& itemId, engine::GameObject* item,
                                            std::function<void()> onLanded) {
    ++running_;
    auto found = std::find_if(landings_.begin(), landings_.end(),
                              [&](const Landing& landing) { return landing.itemId == itemId; });
    if (found == landings_.end() || item == nullptr) {
        Landed(onLanded);
        return;
    }
    engine::Vector3 end = found->position;
    landings_.erase(found);
    StartCoroutine(Fly(engine::Weak<engine::GameObject>(item), end, std::move(onLanded)));
}

engine::Routine OrderItemServeAnimation::Fly(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                                             std::function<void()> onLanded) {
    engine::Vector3 start = item.Get() != nullptr ? item.Get()->transform().position() : end;
    for (float t = 0.0f; t < 1.0f;) {
        engine::GameObject* object = item.Get();
        if (object == nullptr) break;
        t += engine::Time::DeltaTime() / std::max(flightSeconds, 0.01f);
        float u = engine::Clamp(t, 0.0f, 1.0f);
        object->transform().SetPosition(start + (end - start) * u);
        co_await engine::NextFrame();
    }
    Landed(onLanded);
}

void OrderItemServeAnimation::Landed(const std::function<void()>& onLanded) {
    --running_;
    if (onLanded) onLanded();
    if (running_ > 0 || !animationEndAction) return;
    std::function<void()> end = std::move(animationEndAction);
    animationEndAction = {};
    end();
}

void OrderItemServeAnimation::LandWithoutFlights() {
    if (running_ > 0) return;
    landings_.clear();
    if (!animationEndAction) return;
    std::function<void()> end = std::move(animationEndAction);
    animationEndAction = {};
    end();
}

}  // namespace game
