#include "game/MainGame/LumaroMeta/Scripts/Loaders/RoomLoader.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryPlacement.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/EntityLoadStep.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/PartLoad.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

void RoomLoader::LoadRoom(int scenario, Completion onLoaded) {
    scenarioIndex = scenario;
    onRoomLoaded = std::move(onLoaded);
    roomAssetAddress = AssetAddress::GenerateRoomAddress(scenario);
    StartCoroutine(Load());
}

engine::Routine RoomLoader::Load() {
    auto entity = std::make_shared<std::shared_ptr<const ScenarioEntitySO>>();
    auto done = std::make_shared<bool>(false);
    StartCoroutine(LoadPart<ScenarioEntitySO>(roomAssetAddress, &roomSODataHandle,
                                              [entity, done](std::shared_ptr<const ScenarioEntitySO> data) {
                                                  *entity = std::move(data);
                                                  *done = true;
                                              }));
    engine::WaitUntil arrived([done] { return *done; });
    if (!*done) co_await arrived;
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    if (*entity == nullptr || save == nullptr) {
        Finish(nullptr);
        co_return;
    }
    co_await engine::NextFrame();
    if (ScenarioEntity* built = (*entity)->GetInstantiatedItem())
        StoryPlacement::PutInStoryWorld(built->gameObject());
    EntityLoadStep::SetUp(**entity, save->GetScenarioData(scenarioIndex).RoomSaveData(), "room");
    if (Room* room = (*entity)->GetInstantiatedItem()->GetComponent<Room>()) room->InitializeRoom();
    Finish(*entity);
}

void RoomLoader::Finish(std::shared_ptr<const ScenarioEntitySO> entity) {
    Completion finished = std::move(onRoomLoaded);
    onRoomLoaded = nullptr;
    if (finished) finished(std::move(entity));
}

void RoomLoader::UnloadAsset() {
    StopAllCoroutines();
    if (roomSODataHandle != nullptr)
        if (std::shared_ptr<const ScenarioEntitySO> entity = roomSODataHandle->data())
            if (ScenarioEntity* built = entity->InstantiatedEntity()) engine::Destroy(built->gameObject());
    UnloadPart(roomSODataHandle);
    onRoomLoaded = nullptr;
    roomAssetAddress = AssetAddress::Default();
    scenarioIndex = -1;
}

}  // namespace game
