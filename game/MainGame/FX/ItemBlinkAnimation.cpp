#include "game/MainGame/FX/ItemBlinkAnimation.h"

#include "engine/core/Time.h"
#include "game/MainGame/FX/WobbleAnimation.h"

namespace game {

void ItemBlinkAnimation::PlayItemBlinkAnimation(engine::Transform& itemTransform) {
    if (loop_.Running() || _itemAnimationDataSO == nullptr) return;
    _itemTransform = &itemTransform.gameObject();
    // Board items fit their sprite to a cell, so the authored rest scale is a factor on that fit.
    rest_ = engine::Vector3::Scale(WobbleAnimation::RestScaleOf(itemTransform),
                                   _itemAnimationDataSO->defaultScale);
    loop_ = StartCoroutine(Loop());
}

void ItemBlinkAnimation::StopItemBlinkAnimation() {
    if (!loop_.Running()) return;
    loop_.Stop();
    loop_ = {};
    if (engine::GameObject* item = _itemTransform.Get(); item != nullptr && _itemAnimationDataSO != nullptr) {
        item->transform().SetLocalRotation(engine::Quaternion::Identity());
        item->transform().SetLocalScale(rest_);
    }
    _itemTransform.Reset();
}

engine::Routine ItemBlinkAnimation::Loop() {
    // Keep the data alive across the waits even if the builder hands out a new one.
    std::shared_ptr<const ItemAnimationDataSO> data = _itemAnimationDataSO;
    const engine::Vector3 rest = rest_;
    const engine::Vector3 peak = rest + engine::Vector3::One() * data->scaleValue;
    while (true) {
        float t = 0.0f;
        while (t < 1.0f && _itemTransform.Get() != nullptr) {
            t += engine::Time::DeltaTime() * data->zoomInTime;
            _itemTransform->transform().SetLocalScale(engine::Vector3::Lerp(rest, peak, t));
            co_await engine::NextFrame();
        }
        t = 0.0f;
        while (t < 1.0f && _itemTransform.Get() != nullptr) {
            t += engine::Time::DeltaTime() * data->rotationTime;
            // The curve gives degrees to add this frame, not an angle.
            _itemTransform->transform().Rotate(engine::Vector3{0.0f, 0.0f, data->rotationCurve.Evaluate(t)});
            co_await engine::NextFrame();
        }
        t = 0.0f;
        while (t < 1.0f && _itemTransform.Get() != nullptr) {
            t += engine::Time::DeltaTime() * data->zoomInTime;
            _itemTransform->transform().SetLocalScale(engine::Vector3::Lerp(peak, rest, t));
            co_await engine::NextFrame();
        }
        if (engine::GameObject* item = _itemTransform.Get()) {
            item->transform().SetLocalRotation(engine::Quaternion::Identity());
            item->transform().SetLocalScale(rest);
        }
        co_await engine::WaitSeconds(data->delayLoopTime);
    }
}

}  // namespace game
