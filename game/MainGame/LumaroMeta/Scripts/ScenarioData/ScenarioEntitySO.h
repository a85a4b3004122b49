#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"

namespace game {

class ScenarioEntity;

/// The character or the room of one scenario, loaded from "char" + N or
/// "room" + N: its template, its tasks, its slots and every item asset it can show.
class ScenarioEntitySO final {
public:
    std::string name;
    LumaroId entityId;
    std::shared_ptr<const engine::Template> scenarioEntityPrefab;  // a ScenarioEntity on its root
    std::shared_ptr<game::TasksDataSO> tasksDataSO;
    std::shared_ptr<ItemsDataSO> entityItemsDataSO;
    std::vector<std::shared_ptr<EntityAssetSO>> entityAssets;

    game::TasksDataSO* TasksDataSO() const { return tasksDataSO.get(); }
    ItemsDataSO* AssetsDataSO() const { return entityItemsDataSO.get(); }
    const std::vector<std::shared_ptr<EntityAssetSO>>& EntityAssets() const { return entityAssets; }

    /// The entity in the scene, made from the template (no parent) on first use and kept.
    ScenarioEntity* GetInstantiatedItem() const;
    /// The entity in the scene when it has been made, without making it.
    ScenarioEntity* InstantiatedEntity() const { return InstantiatedItem.Get(); }

private:
    mutable engine::Weak<ScenarioEntity> InstantiatedItem;
};

}  // namespace game
