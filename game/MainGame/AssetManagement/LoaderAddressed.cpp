/*
 * Loads an asset's pack through the engine's asset system and has a reader turn the content into a
 * typed asset. LoadAsset starts the coroutine Load, which writes progress, outcome and loaded
 * content into the caller's handle; callers poll that handle. Unload drops the handle's hold on
 * the content. The component is registered with LayerInstance from Awake to OnDestroy, which is
 * how Instance finds it.
 */
#include "game/MainGame/AssetManagement/LoaderAddressed.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/LayerInstance.h"

namespace game {
LoaderAddressed* LoaderAddressed::Instance() {
    return LayerInstance<LoaderAddressed>::Get();
}

void LoaderAddressed::Awake() {
    LayerInstance<LoaderAddressed>::Set(this);
}

void LoaderAddressed::OnDestroy() {
    LayerInstance<LoaderAddressed>::Clear(this);
}

void LoaderAddressed::LoadAsset(const std::shared_ptr<LoadOperationHandleBase>& handle, AssetReader reader) {
    if (handle == nullptr) return;
    StartCoroutine(Load(handle, std::move(reader)));
}

engine::Routine LoaderAddressed::Load(std::shared_ptr<LoadOperationHandleBase> handle, AssetReader reader) {
    std::shared_ptr<engine::LoadOperation> load =
        engine::AssetSystem::Current().Load(handle->assetAddress.bundleKey);
    while (!load->done) {
        co_await engine::NextFrame();
        handle->progress = load->progress;
    }
    std::string failure = load->error;
    auto loaded = std::make_shared<AssetLoadHandle>();
    // A missing reader counts only when the load itself succeeded, so a load error is never hidden
    // by this one.
    if (failure.empty() && !reader)
        failure = "no reader is registered for the asset type of " + handle->assetAddress.bundleKey;
    if (failure.empty()) {
        loaded->content = load->content;
        // Downloaded content that does not read is reported, never thrown at the game.
        try {
            loaded->asset = reader(*load->content);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // No suspension point lies between raising IsDone and filling in exception or loadHandle, so a
    // routine polling on the same thread sees them together.
    handle->IsDone = true;
    if (!failure.empty()) {
        handle->exception = failure;
        engine::Log::Info("<color=red>" + failure + "</color>");
        co_return;
    }
    handle->progress = 1;
    handle->loadHandle = std::move(loaded);
}

void LoaderAddressed::Unload(LoadOperationHandleBase& handle) {
    UnloadAsset(handle.loadHandle);
}

// Leaves the caller's pointer null, so a second call returns at once.
void LoaderAddressed::UnloadAsset(std::shared_ptr<AssetLoadHandle>& loadHandle) {
    if (loadHandle == nullptr) return;
    engine::Log::Info("Releasing " + loadHandle->DebugName());
    loadHandle.reset();
}

}  // namespace game
