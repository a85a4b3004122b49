/*
 * Puts the story's address checks on top of the engine's asset system, which does the lookups.
 * Waking registers the component, takes the content server from the settings and starts the system
 * with it. A check then creates a handle, starts a coroutine that waits for the engine's
 * operation, and returns the handle while the coroutine copies the outcome into it. The coroutine
 * and the caller share ownership of that handle, so either may let go first.
 */
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"

#include "engine/assets/AssetSystem.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "game/MainGame/AssetManagement/DownloaderAddressed.h"
#include "game/MainGame/AssetManagement/LayerInstance.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/Constants/GameSettings.h"

namespace game {
AssetManagerAddressed* AssetManagerAddressed::Instance() {
    return LayerInstance<AssetManagerAddressed>::Get();
}

engine::GameObject& AssetManagerAddressed::AddTo(engine::Scene& scene) {
    engine::GameObject& object = engine::GameObject::CreateInScene("AssetManagement", scene);
    object.AddComponent<AssetManagerAddressed>();
    object.AddComponent<DownloaderAddressed>();
    object.AddComponent<LoaderAddressed>();
    return object;
}

void AssetManagerAddressed::Awake() {
    // Cleared again in OnDestroy, which empties the slot only if it still holds this component; a
    // later one that took over stays registered.
    LayerInstance<AssetManagerAddressed>::Set(this);
    // Must come before Init, which passes remoteURL_ on as the source.
    remoteURL_ = GameSettings::Current().contentServer;
    Init();
}

void AssetManagerAddressed::OnDestroy() {
    LayerInstance<AssetManagerAddressed>::Clear(this);
}

void AssetManagerAddressed::Init() {
    engine::AssetSystemOptions options;
    // The embedded packs sit under the content root, while the cache goes under the data folder,
    // so downloads are kept apart from what ships.
    options.embeddedFolder = engine::ContentFolder::DefaultRoot() / "Packs";
    options.cacheFolder = engine::DataFolder::Path() / "packs";
    options.source = remoteURL_;
    engine::AssetSystem::Current().Start(std::move(options));
}

void AssetManagerAddressed::SetRemoteURL(const std::string& url) {
    remoteURL_ = url;
    engine::AssetSystem& system = engine::AssetSystem::Current();
    // Before the start there is no source to replace; the stored URL is enough, because Init reads
    // it.
    if (system.Started()) system.SetSource(url);
}

std::shared_ptr<AssetOperationHandle> AssetManagerAddressed::IsValidAddress(const AssetAddress& address) {
    auto handle = std::make_shared<AssetOperationHandle>();
    handle->assetAddress = address;
    StartCoroutine(CheckAddress(handle));
    return handle;
}

std::shared_ptr<AssetOperationHandle> AssetManagerAddressed::IsAssetDownloaded(const AssetAddress& address) {
    auto handle = std::make_shared<AssetOperationHandle>();
    handle->assetAddress = address;
    StartCoroutine(CheckDownloadSize(handle));
    return handle;
}

// The handle is taken by value so that the coroutine's own copy keeps it alive across the wait,
// even if the caller drops its own.
engine::Routine AssetManagerAddressed::CheckAddress(std::shared_ptr<AssetOperationHandle> handle) {
    std::shared_ptr<engine::LocateOperation> locate =
        engine::AssetSystem::Current().Locate(handle->assetAddress.bundleKey);
    // The lambda holds its own reference to the operation, so the polled flag stays valid for as
    // long as the wait lasts.
    engine::WaitUntil located([locate] { return locate->done; });
    co_await located;
    // A lookup that failed and a key that is unknown end differently: the first leaves an error
    // text, the second finishes with no error and IsValidAddress false.
    if (!locate->error.empty()) {
        handle->IsValidAddress = false;
        handle->operationException = locate->error;
        handle->IsDone = true;
        engine::Log::Error(locate->error);
        co_return;
    }
    engine::Log::Info(handle->assetAddress.assetKey + " " + std::to_string(locate->locations));
    // One location or more makes the address valid; 0 does not. The result is written before
    // IsDone, which is what callers poll.
    handle->IsValidAddress = locate->locations > 0;
    handle->IsDone = true;
}

engine::Routine AssetManagerAddressed::CheckDownloadSize(std::shared_ptr<AssetOperationHandle> handle) {
    std::shared_ptr<engine::SizeOperation> size =
        engine::AssetSystem::Current().PendingSize(handle->assetAddress.bundleKey);
    engine::WaitUntil answered([size] { return size->done; });
    co_await answered;
    // A size that could not be worked out is a failure, not "nothing left to
    // download": otherwise a scenario would count as on the device and its loads fail.
    handle->IsValidAddress = false;
    // Zero bytes is ambiguous alone: with an empty operationException nothing is left to download,
    // with a text the size is unknown. Callers must therefore look at the text first.
    handle->pendingDownloadSize = size->error.empty() ? size->bytes : 0;
    handle->operationException = size->error;
    handle->IsDone = true;
    if (!size->error.empty()) engine::Log::Error(size->error);
}

bool AssetManagerAddressed::UseShippedCatalog() {
    return engine::AssetSystem::Current().UseEmbeddedCatalog();
}

int AssetManagerAddressed::CatalogVersion() {
    std::shared_ptr<const engine::PackCatalog> catalog = engine::AssetSystem::Current().Catalog();
    // The shared pointer keeps the catalog alive while its version is read.
    return catalog == nullptr ? 0 : catalog->version;
}

void AssetManagerAddressed::WhenContentServerRead(std::function<void(bool adopted)> onRead) {
    engine::AssetSystem::Current().WhenSourceRead(std::move(onRead));
}

}  // namespace game
