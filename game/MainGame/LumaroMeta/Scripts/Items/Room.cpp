/*
 * Hands out the transform under which the room's items go, or null without such an object.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Transform* Room::InstantiationParent() const {
    engine::GameObject* parent = instantiationParent.Get();
    return parent == nullptr ? nullptr : &parent->transform();
}

}  // namespace game
