#include "game/MainGame/FX/ItemSpawnAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

void ItemSpawnAnimation::PlayItemSpawnAnimation(BaseItem& item, std::function<void()> endAction,
                                                bool isReverse) {
    item.SetPosition();
    PlayItemSpawnAnimation(item.transform(), std::move(endAction), isReverse);
}

void ItemSpawnAnimation::PlayItemSpawnAnimation(engine::Transform& itemTransform,
                                                std::function<void()> endAction, bool) {
    StartCoroutine(Pop(engine::Weak<engine::GameObject>(&itemTransform.gameObject()),
                       itemTransform.localScale(), std::move(endAction)));
}

void ItemSpawnAnimation::StopAllAnimation() {
    StopAllCoroutines();
}

engine::Routine ItemSpawnAnimation::Pop(engine::Weak<engine::GameObject> target, engine::Vector3 scale,
                                        std::function<void()> endAction) {
    for (float t = 0.0f; t < seconds; t += engine::Time::DeltaTime()) {
        engine::GameObject* object = target.Get();
        if (object == nullptr) co_return;
        float grow = 0.4f + 0.6f * (t / seconds);
        object->transform().SetLocalScale(scale * grow);
        co_await engine::NextFrame();
    }
    if (engine::GameObject* object = target.Get()) object->transform().SetLocalScale(scale);
    if (endAction) endAction();
}

}  // namespace game
