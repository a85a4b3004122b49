/*
 * Sets the target's state and reports the end within the same call; a missing target throws before
 * either.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ToggleGOFxEffect.h"

#include <stdexcept>

namespace game {

void ToggleGOFxEffect::PlayEffect() {
    engine::GameObject* target = targetObject.Get();
    if (target == nullptr) throw std::logic_error("Target Object null at " + gameObject().name());
    target->SetActive(effectState);
    EndEffect();
}

}  // namespace game
