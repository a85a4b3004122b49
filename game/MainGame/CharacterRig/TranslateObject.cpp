/*
 * Moves an object between two others in a coroutine, one curve reading per frame, then calls the
 * action. If any of the three objects is missing, that step is skipped but the time and the action
 * go on.
 */
#include "game/MainGame/CharacterRig/TranslateObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void TranslateObject::Translate(std::function<void()> action) {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(Move(std::move(action)));
}

engine::Routine TranslateObject::Move(std::function<void()> action) {
    // The floor avoids dividing by zero: a time of 0 gives a rate of 10000.
    float rate = 1.0f / std::max(time, 1e-4f);
    auto place = [this](float blend) {
        engine::GameObject* object = objectToTranslate.Get();
        engine::GameObject* from = startPos.Get();
        engine::GameObject* to = endPos.Get();
        if (object == nullptr || from == nullptr || to == nullptr) return;
        object->transform().SetPosition(
            engine::Vector3::LerpUnclamped(from->transform().position(), to->transform().position(), blend));
    };
    place(0.0f);
    for (float t = 0.0f; t < 1.0f;) {
        // The curve is read before t grows: the first frame shows t = 0.
        place(animationCurve.Evaluate(t));
        t += engine::Time::DeltaTime() * rate;
        co_await engine::NextFrame();
    }
    // The loop stops short of t = 1 and the curve may end elsewhere, so the end is set exactly.
    place(1.0f);
    if (action) action();
}

}  // namespace game
