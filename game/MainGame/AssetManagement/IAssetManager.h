#pragma once
#include <memory>
#include <string>

#include "game/MainGame/AssetManagement/AssetOperationHandle.h"

namespace game {

/// Address checks of the story's asset layer. Implemented by AssetManagerAddressed.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;
    virtual void Init() = 0;
    virtual void SetRemoteURL(const std::string& url) = 0;
    virtual std::shared_ptr<AssetOperationHandle> IsAssetDownloaded(const AssetAddress& address) = 0;
    virtual std::shared_ptr<AssetOperationHandle> IsValidAddress(const AssetAddress& address) = 0;
};

}  // namespace game
