/*
 * Loads a character's clips and then its entity, and hands the entity to a completion.
 * LoadCharacter stores the request and starts Load, which waits for both parts, places and
 * initializes the built object, applies the saved data and ends in Finish. The completion gets
 * null if a part or the save data is missing. Unloading stops a running load without calling the
 * completion.
 */
#include "game/MainGame/LumaroMeta/Scripts/Loaders/CharacterLoader.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryPlacement.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/EntityLoadStep.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/PartLoad.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

void CharacterLoader::LoadCharacter(int scenario, Completion onLoaded) {
    scenarioIndex = scenario;
    onCharacterLoaded = std::move(onLoaded);
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    // Without a save handler this stays null; Load still fetches both parts and then finishes with
    // null.
    targetScenarioData = save == nullptr ? nullptr : &save->GetScenarioData(scenario);
    characterAssetAddress = AssetAddress::GenerateCharacterAddress(scenario);
    animationAssetAddress = AssetAddress::GenerateAnimationDataAssetAddress(scenario);
    StartCoroutine(Load());
}

engine::Routine CharacterLoader::Load() {
    auto clips = std::make_shared<std::shared_ptr<const CharacterAnimationDataSO>>();
    // Null data is a possible result too, so arrival needs its own flag. Both values are shared
    // with the callback, which keeps them valid for it even if this coroutine is stopped.
    auto clipsDone = std::make_shared<bool>(false);
    StartCoroutine(LoadPart<CharacterAnimationDataSO>(
        animationAssetAddress, &characterAnimationDataHandle,
        [clips, clipsDone](std::shared_ptr<const CharacterAnimationDataSO> data) {
            *clips = std::move(data);
            *clipsDone = true;
        }));
    engine::WaitUntil clipsArrived([clipsDone] { return *clipsDone; });
    // Skips the wait when the part arrived while its coroutine was being started.
    if (!*clipsDone) co_await clipsArrived;
    engine::Log::Info(characterAssetAddress.bundleKey);
    auto entity = std::make_shared<std::shared_ptr<const ScenarioEntitySO>>();
    auto entityDone = std::make_shared<bool>(false);
    StartCoroutine(
        LoadPart<ScenarioEntitySO>(characterAssetAddress, &characterSODataHandle,
                                   [entity, entityDone](std::shared_ptr<const ScenarioEntitySO> data) {
                                       *entity = std::move(data);
                                       *entityDone = true;
                                   }));
    engine::WaitUntil entityArrived([entityDone] { return *entityDone; });
    if (!*entityDone) co_await entityArrived;
    if (*clips == nullptr || *entity == nullptr || targetScenarioData == nullptr) {
        Finish(nullptr);
        co_return;
    }
    co_await engine::NextFrame();
    if (ScenarioEntity* built = (*entity)->GetInstantiatedItem()) {
        StoryPlacement::PutInStoryWorld(built->gameObject());
        if (Character* character = built->GetComponent<Character>())
            character->Initialize(scenarioIndex, (*clips)->taskAnimationsData);
    }
    EntityLoadStep::SetUp(**entity, targetScenarioData->CharacterSaveData(), "character");
    Finish(*entity);
}

void CharacterLoader::Finish(std::shared_ptr<const ScenarioEntitySO> entity) {
    // Moved out and cleared before the call, so it runs once, and a completion that starts another
    // load does not have its new callback wiped.
    Completion done = std::move(onCharacterLoaded);
    onCharacterLoaded = nullptr;
    if (done) done(std::move(entity));
}

void CharacterLoader::UnloadCharacterAssets() {
    StopAllCoroutines();
    // The built object is reached through the handle's data, so it must be destroyed before the
    // handle is released below.
    if (characterSODataHandle != nullptr)
        if (std::shared_ptr<const ScenarioEntitySO> entity = characterSODataHandle->data())
            if (ScenarioEntity* built = entity->InstantiatedEntity()) engine::Destroy(built->gameObject());
    UnloadPart(characterSODataHandle);
    UnloadPart(characterAnimationDataHandle);
    onCharacterLoaded = nullptr;
    targetScenarioData = nullptr;
    characterAssetAddress = AssetAddress::Default();
    animationAssetAddress = AssetAddress::Default();
    scenarioIndex = -1;
}

}  // namespace game
