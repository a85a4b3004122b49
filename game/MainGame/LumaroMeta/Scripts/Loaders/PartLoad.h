#pragma once
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"

namespace game {

/// The one small routine of every part loader: asks the asset layer for a
/// typed asset and waits for the handle. A failed handle is logged and
/// answered as none: its asset is never read.
template <class T>
engine::Routine LoadPart(AssetAddress address, std::shared_ptr<LoadOperationHandle<T>>* kept,
                         std::function<void(std::shared_ptr<const T>)> onDone) {
    LoaderAddressed* loader = LoaderAddressed::Instance();
    if (loader == nullptr) {
        engine::Log::Error("Loading " + address.bundleKey + ": no asset loader");
        onDone(nullptr);
        co_return;
    }
    std::shared_ptr<LoadOperationHandle<T>> handle = loader->LoadAsset<T>(address);
    *kept = handle;
    engine::WaitUntil done([handle] { return handle->IsDone; });
    co_await done;
    if (!handle->exception.empty() || handle->data() == nullptr) {
        engine::Log::Error("Loading " + address.bundleKey + " failed: " + handle->exception);
        onDone(nullptr);
        co_return;
    }
    onDone(handle->data());
}

/// Releases a part's handle when it holds one.
template <class T>
void UnloadPart(std::shared_ptr<LoadOperationHandle<T>>& handle) {
    if (handle != nullptr)
        if (LoaderAddressed* loader = LoaderAddressed::Instance()) loader->Unload(*handle);
    handle = nullptr;
}

}  // namespace game
