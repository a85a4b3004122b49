/*
 * Awake fills a pool of inactive copies and draws a start position for each. Enabling the object
 * starts Spawning, which activates one free copy per interval and hands it to its own Rise
 * coroutine. The copy's active flag is the only record of whether it is in use.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/ItemSpawnFx.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace game {

void ItemSpawnFx::Awake() {
    if (objectToAnimate == nullptr) return;
    objects.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject& copy = engine::Instantiate(*objectToAnimate, &gameObject());
        objects.emplace_back(&copy);
        copy.SetActive(false);
    }
    Resetposition();
}

// Keeps temp the same length as objects, because Rise looks up both with one index.
void ItemSpawnFx::Resetposition() {
    engine::GameObject* point = InstantiatePoint.Get();
    engine::Vector3 origin = point == nullptr ? engine::Vector3::Zero() : point->transform().localPosition();
    temp.clear();
    for (size_t i = 0; i < objects.size(); ++i)
        temp.push_back(origin + engine::Vector3(engine::Random::Range(minX, maxX), 0.0f, 0.0f));
}

void ItemSpawnFx::OnEnable() {
    startEffect();
}

void ItemSpawnFx::startEffect() {
    if (!objects.empty()) StartCoroutine(Spawning());
}

engine::Routine ItemSpawnFx::Spawning() {
    while (true) {
        for (size_t i = 0; i < objects.size(); ++i) {
            engine::GameObject* copy = objects[i].Get();
            if (copy == nullptr || copy->activeSelf()) continue;
            copy->SetActive(true);
            StartCoroutine(Rise(static_cast<int>(i)));
            // One launch per interval; when every copy is still rising, the loop finds none and
            // simply waits again.
            break;
        }
        co_await engine::WaitSeconds(repeatTime);
    }
}

engine::Routine ItemSpawnFx::Rise(int index) {
    // Held weakly and looked up again after each wait, since the copy may be destroyed between
    // frames.
    engine::Weak<engine::GameObject> copy = objects[index];
    const engine::Vector3 start = temp[index];
    const float size = engine::Random::Range(0.23f, 0.4f);
    const float riseSeconds = engine::Random::Range(speedX, speedY);
    if (engine::GameObject* object = copy.Get())
        object->transform().SetLocalScale(engine::Vector3::One() * size);
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() / riseSeconds;
        engine::GameObject* object = copy.Get();
        if (object == nullptr) co_return;
        // Halfway through, at t = 0.5, the copy is 7.5 units above its start.
        object->transform().SetLocalPosition(start + engine::Vector3(0.0f, 15.0f, 0.0f) * t);
        co_await engine::NextFrame();
    }
    // Switching the copy off returns it to the pool for Spawning to pick again.
    if (engine::GameObject* object = copy.Get()) object->SetActive(false);
}

}  // namespace game
