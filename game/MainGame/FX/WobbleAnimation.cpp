#include "game/MainGame/FX/WobbleAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void WobbleAnimation::PlayWobbleAnimation(engine::Transform& target, std::function<void()> action) {
    engine::GameObject* object = &target.gameObject();
    std::erase_if(wobbling_,
                  [](const engine::Weak<engine::GameObject>& entry) { return entry.Get() == nullptr; });
    for (const engine::Weak<engine::GameObject>& entry : wobbling_) {
        if (entry.Get() == object) return;
    }
    wobbling_.emplace_back(object);
    if (action) action();
    StartCoroutine(Wobble(engine::Weak<engine::GameObject>(object), target.localScale()));
}

engine::Routine WobbleAnimation::Wobble(engine::Weak<engine::GameObject> target, engine::Vector3 scale) {
    for (float t = 0.0f; t < seconds; t += engine::Time::DeltaTime()) {
        engine::GameObject* object = target.Get();
        if (object == nullptr) co_return;
        float squash = 0.12f * std::sin(t / seconds * 3.14159265f);
        object->transform().SetLocalScale({scale.x * (1.0f + squash), scale.y * (1.0f - squash), scale.z});
        co_await engine::NextFrame();
    }
    engine::GameObject* object = target.Get();
    if (object != nullptr) object->transform().SetLocalScale(scale);
    std::erase_if(wobbling_, [&](const engine::Weak<engine::GameObject>& entry) {
        return entry.Get() == object || entry.Get() == nullptr;
    });
}

}  // namespace game
