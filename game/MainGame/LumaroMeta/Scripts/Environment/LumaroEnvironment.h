#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

class TaskButtonHolder;

/// One part of the story scene, shown alone: where the scenario's room and
/// character stand in it, whether each shows here, and the parent of its
/// world task buttons. Sits on the environment's own object, which is on
/// only while it is the active one.
class LumaroEnvironment final : public engine::Behaviour {
public:
    ENVIRONMENT_TYPE environmentType = ENVIRONMENT_TYPE::NONE;
    engine::Weak<engine::GameObject> roomWorldPlacementTransform;
    engine::Weak<engine::GameObject> characterWorldPlacementTransform;
    engine::Weak<game::TaskButtonHolder> taskButtonHolder;
    bool showRoom = false;
    bool showCharacter = false;

    ENVIRONMENT_TYPE EnvironmentType() const { return environmentType; }
    bool ShowRoom() const { return showRoom; }
    bool ShowCharacter() const { return showCharacter; }
    /// World positions of the placements; the environment's own without one.
    engine::Vector3 RoomWorldPosition() const;
    engine::Vector3 CharacterWorldPosition() const;
    engine::Quaternion CharacterWorldRotation() const;
    game::TaskButtonHolder* TaskButtonHolder() const { return taskButtonHolder.Get(); }

    void OnSet() { gameObject().SetActive(true); }
    void OnUnset() { gameObject().SetActive(false); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LumaroEnvironment>(*this);
    }
};

}  // namespace game
