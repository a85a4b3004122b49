#pragma once
#include <cstdint>
#include <string>

#include "game/MainGame/AssetManagement/AssetAddress.h"

namespace game {

/// A download of an address with its dependencies, filled in by
/// DownloaderAddressed and polled by its caller until IsDone.
struct DownloadOperationHandle {
    AssetAddress assetAddress;
    bool downloadStatus = false;  // true once the download succeeded
    bool IsDone = false;
    float progress = 0;           // 0..1 of the bytes to fetch; back to 0 on failure
    std::int64_t totalBytes = 0;  // what was missing when it began
    std::string exception;        // the failure text; empty on success
};

}  // namespace game
