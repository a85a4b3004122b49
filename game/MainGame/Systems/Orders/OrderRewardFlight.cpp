/*
 * Flies a reward's icon from a served card to the counter with the same id. Launch either lands at
 * once or builds the icon and hands it its reward, start point and counter; Start then runs Fly,
 * which moves the icon frame by frame. Both ways end in Land, which plays the collection effect.
 */
#include "game/MainGame/Systems/Orders/OrderRewardFlight.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace game {
void OrderRewardFlight::Launch(const RewardData& reward, engine::Vector3 screenStart,
                               engine::GameObject& canvas) {
    TopBarElement* counter = FindCounter(reward.Id());
    // A counter that exists but is hidden counts as missing, since nothing could be seen to fly
    // there.
    if (counter == nullptr || !counter->gameObject().activeInHierarchy()) {
        Land(reward, screenStart);
        return;
    }
    engine::GameObject& icon = engine::GameObject::Create("RewardFlight", &canvas);
    engine::RectTransform& rect = icon.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({40.0f, 40.0f});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.SetSprite(engine::SpriteLibrary::Get(reward.Id()));
    icon.transform().SetPosition(screenStart);
    OrderRewardFlight& flight = icon.AddComponent<OrderRewardFlight>();
    flight.reward_ = reward;
    flight.start_ = screenStart;
    flight.counter_ = counter;
}

TopBarElement* OrderRewardFlight::FindCounter(const std::string& rewardId) {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return nullptr;
    for (TopBarElement* element : world->FindObjectsOfType<TopBarElement>(false))
        if (element->Id() == rewardId) return element;
    return nullptr;
}

int OrderRewardFlight::RunningCount() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return 0;
    int count = 0;
    for (OrderRewardFlight* flight : world->FindObjectsOfType<OrderRewardFlight>(true))
        if (!flight->landed_) ++count;
    return count;
}

void OrderRewardFlight::Start() {
    StartCoroutine(Fly());
}

engine::Routine OrderRewardFlight::Fly() {
    for (float t = 0.0f; t < 1.0f;) {
        // The floor of 0.01 keeps a zero or negative duration from breaking the division.
        t += engine::Time::DeltaTime() / std::max(seconds, 0.01f);
        // A long frame can push t past 1; the clamp makes the last step end on the counter.
        float u = engine::Clamp(t, 0.0f, 1.0f);
        // The counter is read anew each frame: the top bar may move or go.
        TopBarElement* counter = counter_.Get();
        if (counter == nullptr) break;
        engine::Vector3 end = counter->transform().position();
        // Eases in and out: u = 0.25 covers about 0.16 of the way, u = 0.5 exactly half. The sine
        // then bows the path sideways, by 40 at the middle and nothing at the ends.
        engine::Vector3 at = start_ + (end - start_) * (u * u * (3.0f - 2.0f * u));
        at.x += std::sin(u * engine::kPi) * 40.0f;
        transform().SetPosition(at);
        co_await engine::NextFrame();
    }
    // Set before landing, so RunningCount drops this flight even while its object still waits to
    // be destroyed.
    landed_ = true;
    Land(reward_, transform().position());
    engine::Destroy(gameObject());
}

void OrderRewardFlight::Land(const RewardData& reward, engine::Vector3 at) {
    if (FxItemFactory* fx = FxItemFactory::Instance()) fx->PlayRewardCollectionEffect(reward, at, {});
}

}  // namespace game
