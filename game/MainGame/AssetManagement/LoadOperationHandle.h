#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetContent.h"
#include "game/MainGame/AssetManagement/AssetAddress.h"

namespace game {

/// What a successful load holds: the packs' content (kept loaded while this
/// lives) and the asset its reader made of them.
struct AssetLoadHandle {
    std::shared_ptr<const engine::AssetContent> content;
    std::shared_ptr<const void> asset;
    std::string DebugName() const { return content ? content->Key() : std::string(); }
};

/// A typed load, filled in by LoaderAddressed and polled by its caller until
/// IsDone. Only when `exception` is empty may `data()` be read; the caller hands
/// the handle to LoaderAddressed::Unload when it no longer needs the asset.
struct LoadOperationHandleBase {
    virtual ~LoadOperationHandleBase() = default;

    AssetAddress assetAddress;
    float progress = 0;  // 0..1 while loading
    bool IsDone = false;
    std::shared_ptr<AssetLoadHandle> loadHandle;  // set on success only; dropped by Unload
    std::string exception;                        // the failure text; empty on success
};

template <class T>
struct LoadOperationHandle final : LoadOperationHandleBase {
    /// The loaded asset; null before success and after Unload.
    std::shared_ptr<const T> data() const {
        return loadHandle ? std::static_pointer_cast<const T>(loadHandle->asset) : nullptr;
    }
};

}  // namespace game
