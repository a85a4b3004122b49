#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Transform* Character::InstantiationParent() const {
    engine::GameObject* parent = instantiationParent.Get();
    return parent == nullptr ? &gameObject().transform() : &parent->transform();
}

}  // namespace game
