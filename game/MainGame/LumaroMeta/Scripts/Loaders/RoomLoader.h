#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Loads a scenario's room and sets it up (items, commands, repair, saved
/// look, the room's own start). A companion of ScenarioLoader.
class RoomLoader final : public engine::Behaviour {
public:
    using Completion = std::function<void(std::shared_ptr<const ScenarioEntitySO>)>;  // none: the load failed

    std::shared_ptr<LoadOperationHandle<ScenarioEntitySO>> roomSODataHandle;
    Completion onRoomLoaded;
    AssetAddress roomAssetAddress;
    int scenarioIndex = -1;

    void LoadRoom(int scenario, Completion onLoaded);
    /// Destroys the room's object and releases its asset.
    void UnloadAsset();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RoomLoader>(*this); }

private:
    engine::Routine Load();
    void Finish(std::shared_ptr<const ScenarioEntitySO> entity);
};

}  // namespace game
