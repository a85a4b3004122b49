#include "game/MainGame/LumaroMeta/Scripts/Loaders/DialogueAssetLoader.h"

#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/PartLoad.h"

namespace game {

void DialogueAssetLoader::LoadDialogueAsset(int scenarioIndex, Completion onLoaded) {
    onDialogueAssetLoad = std::move(onLoaded);
    dialogueAssetAddress = AssetAddress::GenerateDialogueAddress(scenarioIndex);
    engine::Weak<DialogueAssetLoader> self(this);
    StartCoroutine(LoadPart<DialogueAsset>(dialogueAssetAddress, &dialogueAssetLoadOperationHandle,
                                           [self](std::shared_ptr<const DialogueAsset> asset) {
                                               DialogueAssetLoader* loader = self.Get();
                                               if (loader == nullptr) return;
                                               Completion done = std::move(loader->onDialogueAssetLoad);
                                               loader->onDialogueAssetLoad = nullptr;
                                               if (done) done(std::move(asset));
                                           }));
}

void DialogueAssetLoader::UnloadAsset() {
    StopAllCoroutines();
    UnloadPart(dialogueAssetLoadOperationHandle);
    dialogueAssetAddress = AssetAddress::Default();
    onDialogueAssetLoad = nullptr;
}

}  // namespace game
