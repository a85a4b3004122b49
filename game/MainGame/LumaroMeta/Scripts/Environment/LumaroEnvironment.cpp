/*
 * Answers where a scenario's room and character go by reading the placement object's world
 * transform anew at each call; when the weak reference to a placement yields nothing, the
 * environment's own transform stands in for it.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"

namespace game {

engine::Vector3 LumaroEnvironment::RoomWorldPosition() const {
    engine::GameObject* placement = roomWorldPlacementTransform.Get();
    return (placement == nullptr ? gameObject() : *placement).transform().position();
}

engine::Vector3 LumaroEnvironment::CharacterWorldPosition() const {
    engine::GameObject* placement = characterWorldPlacementTransform.Get();
    return (placement == nullptr ? gameObject() : *placement).transform().position();
}

engine::Quaternion LumaroEnvironment::CharacterWorldRotation() const {
    engine::GameObject* placement = characterWorldPlacementTransform.Get();
    return (placement == nullptr ? gameObject() : *placement).transform().rotation();
}

}  // namespace game
