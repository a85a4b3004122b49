/*
 * Loads a scenario's common data and has a command generated for each of its tasks.
 * LoadCommonStuff keeps the character and room entities because the factory needs them with the
 * save data, so both should be loaded first. The completion gets the loaded data, or null if none
 * came.
 */
#include "game/MainGame/LumaroMeta/Scripts/Loaders/CommonLoader.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/PartLoad.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"

namespace game {

void CommonLoader::LoadCommonStuff(int scenario, std::shared_ptr<const ScenarioEntitySO> character,
                                   std::shared_ptr<const ScenarioEntitySO> room, Completion onLoaded) {
    presentIndex = scenario;
    loadedCharacterEntity = std::move(character);
    loadedRoomEntity = std::move(room);
    onLoadComplete = std::move(onLoaded);
    scenarioDataAssetAddress = AssetAddress::GenerateCommonScenarioDataAddress(scenario);
    engine::Log::Info(scenarioDataAssetAddress.bundleKey);
    StartCoroutine(Load());
}

engine::Routine CommonLoader::Load() {
    auto common = std::make_shared<std::shared_ptr<const CommonScenarioDataSO>>();
    // Set even when the data is null, so a failed load ends the wait too.
    auto done = std::make_shared<bool>(false);
    StartCoroutine(
        LoadPart<CommonScenarioDataSO>(scenarioDataAssetAddress, &scenarioData,
                                       [common, done](std::shared_ptr<const CommonScenarioDataSO> data) {
                                           *common = std::move(data);
                                           *done = true;
                                       }));
    engine::WaitUntil arrived([done] { return *done; });
    if (!*done) co_await arrived;
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioCommandFactory* factory = manager == nullptr ? nullptr : manager->ScenarioCommandFactory();
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    // Without a factory, a save or a task list no command is made, yet the completion still gets
    // the data.
    if (*common != nullptr && factory != nullptr && save != nullptr && (*common)->TasksDataSO() != nullptr)
        for (const std::shared_ptr<TaskDataSO>& task : (*common)->TasksDataSO()->tasks)
            factory->GenerateCommand(*task, loadedRoomEntity, loadedCharacterEntity,
                                     save->GetScenarioData(presentIndex));
    // Emptied before the call, so that a completion may start a new load and keep its own
    // callback.
    Completion finished = std::move(onLoadComplete);
    onLoadComplete = nullptr;
    if (finished) finished(*common);
}

void CommonLoader::UnloadAsset() {
    // Stopping comes first, so a waiting Load cannot generate commands from the fields cleared
    // below.
    StopAllCoroutines();
    UnloadPart(scenarioData);
    scenarioDataAssetAddress = AssetAddress::Default();
    presentIndex = -1;
    onLoadComplete = nullptr;
    // Drops this loader's share of the entities, which would otherwise keep them alive after
    // unloading.
    loadedCharacterEntity = nullptr;
    loadedRoomEntity = nullptr;
}

}  // namespace game
