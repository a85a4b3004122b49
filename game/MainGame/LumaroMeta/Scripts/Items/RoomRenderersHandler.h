#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

/// Shows and hides a room: the object that carries it.
class RoomRenderersHandler final : public engine::Behaviour {
public:
    void SetRenderersActive(bool active) { gameObject().SetActive(active); }
    void OnRoomInit() {}

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RoomRenderersHandler>(*this);
    }
};

}  // namespace game
