#include "game/MainGame/LumaroMeta/Scripts/Loaders/EntityLoadStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveDataFilter.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

void EntityLoadStep::SetUp(const ScenarioEntitySO& entity, EntitySaveData& record, const std::string& kind) {
    ScenarioEntity* built = entity.GetInstantiatedItem();
    ScenarioEntity::ItemMap items;
    for (const std::shared_ptr<EntityAssetSO>& asset : entity.EntityAssets()) {
        if (asset == nullptr) continue;
        // The first asset of an id stays; a repeat would make two items answer one id.
        if (!items.emplace(asset->ItemId().Id(), asset).second)
            engine::Log::Error("Duplicate item id found in " + kind + " assets " + asset->ItemId().Id());
    }
    built->LoadItems(items);
    for (const auto& [id, asset] : built->allLumaroItems)
        if (Item* item = asset->GetInstantiatedItem(&built->gameObject())) item->Init();
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioEntityCommandFactory* factory = manager == nullptr ? nullptr : manager->CommandFactory();
    EntitySaveDataFilter* filter = manager == nullptr ? nullptr : manager->SaveDataFilter();
    if (factory != nullptr && entity.TasksDataSO() != nullptr)
        for (const std::shared_ptr<TaskDataSO>& task : entity.TasksDataSO()->tasks)
            factory->GenerateCommand(record, entity, *task, built->allLumaroItems);
    if (filter != nullptr && entity.AssetsDataSO() != nullptr && entity.TasksDataSO() != nullptr)
        filter->FilterSaveData(record, *entity.AssetsDataSO(), *entity.TasksDataSO());
    built->Init(record);
}

}  // namespace game
