#pragma once
#include <memory>

#include "game/MainGame/AssetManagement/DownloadOperationHandle.h"

namespace game {

/// Downloads of the story's asset layer. Implemented by DownloaderAddressed.
class IDownloader {
public:
    virtual ~IDownloader() = default;
    virtual std::shared_ptr<DownloadOperationHandle> DownloadAsset(const AssetAddress& address) = 0;
};

}  // namespace game
