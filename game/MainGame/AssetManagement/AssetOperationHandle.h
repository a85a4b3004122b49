#pragma once
#include <cstdint>
#include <string>

#include "game/MainGame/AssetManagement/AssetAddress.h"

namespace game {

/// The answer to an address check, filled in by AssetManagerAddressed over
/// the following frames and polled by its caller until IsDone. Read
/// `operationException` first; only when it is empty read the result.
struct AssetOperationHandle {
    AssetAddress assetAddress;
    bool IsDone = false;
    std::int64_t pendingDownloadSize = 0;  // bytes still to download; the size check only
    bool IsValidAddress = false;           // the existence check only (the size check leaves it false)
    std::string operationException;        // the failure text; empty on success
};

}  // namespace game
