#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"

namespace game {

/// Loads a scenario's dialogue asset ("dialogue" + N) through the asset
/// layer and keeps its handle until the scenario unloads. A companion of
/// ScenarioLoader. A failed load answers with no asset.
class DialogueAssetLoader final : public engine::Behaviour {
public:
    using Completion = std::function<void(std::shared_ptr<const DialogueAsset>)>;

    std::shared_ptr<LoadOperationHandle<DialogueAsset>> dialogueAssetLoadOperationHandle;
    Completion onDialogueAssetLoad;
    AssetAddress dialogueAssetAddress;

    void LoadDialogueAsset(int scenarioIndex, Completion onLoaded);
    /// Releases the asset and forgets the address and the callback.
    void UnloadAsset();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueAssetLoader>(*this);
    }
};

}  // namespace game
