#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimationDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ScenarioSaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Loads a scenario's character: its clips and its entity, then sets it up
/// (items, commands, repair, saved look). A companion of ScenarioLoader.
class CharacterLoader final : public engine::Behaviour {
public:
    using Completion = std::function<void(std::shared_ptr<const ScenarioEntitySO>)>;  // none: a part failed

    std::shared_ptr<LoadOperationHandle<CharacterAnimationDataSO>> characterAnimationDataHandle;
    std::shared_ptr<LoadOperationHandle<ScenarioEntitySO>> characterSODataHandle;
    Completion onCharacterLoaded;
    AssetAddress characterAssetAddress;
    AssetAddress animationAssetAddress;
    ScenarioSaveData* targetScenarioData = nullptr;
    int scenarioIndex = -1;

    void LoadCharacter(int scenario, Completion onLoaded);
    /// Destroys the character's object and releases its assets.
    void UnloadCharacterAssets();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterLoader>(*this);
    }

private:
    engine::Routine Load();
    void Finish(std::shared_ptr<const ScenarioEntitySO> entity);
};

}  // namespace game
