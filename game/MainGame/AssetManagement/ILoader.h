#pragma once
#include <memory>

#include "game/MainGame/AssetManagement/AssetReaders.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"

namespace game {

/// Typed loads of the story's asset layer. Implemented by LoaderAddressed,
/// whose LoadAsset<T> picks T's registered reader and calls LoadAsset below.
class ILoader {
public:
    virtual ~ILoader() = default;
    /// Fills `handle` (its address set) over the following frames, reading the content with `reader`.
    virtual void LoadAsset(const std::shared_ptr<LoadOperationHandleBase>& handle, AssetReader reader) = 0;
    virtual void Unload(LoadOperationHandleBase& handle) = 0;
};

}  // namespace game
