#include "game/MainGame/AssetManagement/DownloaderAddressed.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/LayerInstance.h"

namespace game {
DownloaderAddressed* DownloaderAddressed::Instance() {
    return LayerInstance<DownloaderAddressed>::Get();
}

void DownloaderAddressed::Awake() {
    LayerInstance<DownloaderAddressed>::Set(this);
}

void DownloaderAddressed::OnDestroy() {
    LayerInstance<DownloaderAddressed>::Clear(this);
}

std::shared_ptr<DownloadOperationHandle> DownloaderAddressed::DownloadAsset(const AssetAddress& address) {
    auto handle = std::make_shared<DownloadOperationHandle>();
    handle->assetAddress = address;
    StartCoroutine(Download(handle));
    return handle;
}

engine::Routine DownloaderAddressed::Download(std::shared_ptr<DownloadOperationHandle> handle) {
    engine::AssetSystem& system = engine::AssetSystem::Current();
    std::shared_ptr<engine::SizeOperation> size = system.PendingSize(handle->assetAddress.bundleKey);
    // The size and the download are asked together: the size takes at least a
    // frame to come back, and the first bytes should not wait for it. A key
    // the size cannot be found for is unknown to the download too, which then
    // fetches nothing.
    std::shared_ptr<engine::DownloadOperation> download = system.Download(handle->assetAddress.bundleKey);
    engine::WaitUntil sized([size] { return size->done; });
    co_await sized;
    if (!size->error.empty()) {
        handle->IsDone = true;
        handle->downloadStatus = false;
        handle->progress = 0;
        handle->exception = size->error;
        engine::Log::Error(size->error);
        co_return;
    }
    handle->totalBytes = size->bytes;
    while (!download->done) {
        co_await engine::NextFrame();
        handle->progress = download->Progress();
    }
    handle->IsDone = true;
    if (!download->error.empty()) {
        handle->progress = 0;
        handle->downloadStatus = false;
        handle->exception = download->error;
        engine::Log::Error(download->error);
        co_return;
    }
    handle->progress = 1;
    handle->downloadStatus = true;
}

}  // namespace game
