#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/RoomRenderersHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

/// The room of a scenario: the parent of its item objects, its show-and-hide
/// switch and the order in which its reveal presents its choice items. Sits
/// on the root of the room's template; the rooms-and-items feature completes it.
class Room final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> instantiationParent;
    engine::Weak<RoomRenderersHandler> roomRenderersHandler;
    std::vector<LumaroId> roomItemIds;

    engine::Transform* InstantiationParent() const;
    RoomRenderersHandler* RoomRendererHandler() const { return roomRenderersHandler.Get(); }
    const std::vector<LumaroId>& RoomItemIds() const { return roomItemIds; }
    void InitializeRoom() {}

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Room>(*this); }
};

}  // namespace game
