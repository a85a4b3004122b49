/*
 * Instantiates the template under the parent, waits for the end of the frame, then gives an
 * animator one callback that destroys the copy and ends the effect. References are weak because
 * the effect or the copy may be gone after the wait.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CustomAnimatorFxEffect.h"

namespace game {

engine::Routine CustomAnimatorFxEffect::EffectCoroutine() {
    engine::Weak<CustomAnimatorFxEffect> self(this);
    if (engine::GameObject* old = obj.Get()) engine::Destroy(*old);
    obj = nullptr;
    if (objectToinstantiate != nullptr) {
        engine::GameObject& copy = engine::Instantiate(*objectToinstantiate, parent.Get());
        copy.SetActive(true);
        obj = &copy;
    }
    co_await engine::EndOfFrame();
    CustomAnimatorFxEffect* effect = self.Get();
    if (effect == nullptr) co_return;
    CustomAnimator* animator = effect->customAnimator.Get();
    engine::GameObject* copy = effect->obj.Get();
    if (animator == nullptr && copy != nullptr) animator = copy->GetComponentInChildren<CustomAnimator>();
    engine::Weak<engine::GameObject> made = copy;
    // Captures the copy itself instead of reading obj at the end, when obj may already hold
    // another play's copy.
    auto end = [self, made] {
        if (engine::GameObject* live = made.Get()) engine::Destroy(*live);
        if (CustomAnimatorFxEffect* ended = self.Get()) ended->EndEffect();
    };
    if (animator == nullptr) {
        end();
        co_return;
    }
    animator->StartAnimation(end);
}

}  // namespace game
