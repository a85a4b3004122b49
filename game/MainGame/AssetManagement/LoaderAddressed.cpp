#include "game/MainGame/AssetManagement/LoaderAddressed.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Weak.h"

namespace game {
namespace {

engine::Weak<LoaderAddressed>& Registered() {
    static engine::Weak<LoaderAddressed> instance;
    static const bool reset = [] {
        engine::StaticResets::Register([] { instance.Reset(); });
        return true;
    }();
    (void)reset;
    return instance;
}

}  // namespace

LoaderAddressed* LoaderAddressed::Instance() {
    return Registered().Get();
}

void LoaderAddressed::Awake() {
    Registered() = this;
}

void LoaderAddressed::OnDestroy() {
    if (Registered().Is(this)) Registered().Reset();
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

void LoaderAddressed::UnloadAsset(std::shared_ptr<AssetLoadHandle>& loadHandle) {
    if (loadHandle == nullptr) return;
    engine::Log::Info("Releasing " + loadHandle->DebugName());
    loadHandle.reset();
}

}  // namespace game
