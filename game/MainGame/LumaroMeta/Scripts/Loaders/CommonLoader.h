#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Loads what a scenario holds beside its two entities and builds the
/// commands of its common tasks, which need both entities loaded first. A
/// companion of ScenarioLoader.
class CommonLoader final : public engine::Behaviour {
public:
    using Completion =
        std::function<void(std::shared_ptr<const CommonScenarioDataSO>)>;  // none: the load failed

    std::shared_ptr<LoadOperationHandle<CommonScenarioDataSO>> scenarioData;
    AssetAddress scenarioDataAssetAddress;
    int presentIndex = -1;
    Completion onLoadComplete;
    std::shared_ptr<const ScenarioEntitySO> loadedCharacterEntity;
    std::shared_ptr<const ScenarioEntitySO> loadedRoomEntity;

    void LoadCommonStuff(int scenario, std::shared_ptr<const ScenarioEntitySO> character,
                         std::shared_ptr<const ScenarioEntitySO> room, Completion onLoaded);
    void UnloadAsset();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CommonLoader>(*this);
    }

private:
    engine::Routine Load();
};

}  // namespace game
