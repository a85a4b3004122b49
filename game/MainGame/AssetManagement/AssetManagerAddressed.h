#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/MainGame/AssetManagement/IAssetManager.h"

namespace game {

/// The address checks of the story's asset layer: does an address exist, and
/// how many bytes of it are still to download. Each answers at once with a
/// handle that a routine of this component fills in over the following frames.
/// On wake it starts the engine's asset system on the embedded packs, the cache
/// in the data folder and the settings' content server. One on the persistent
/// start-up scene, beside DownloaderAddressed and LoaderAddressed; reached
/// through Instance() (the last one woken).
class AssetManagerAddressed final : public engine::Behaviour, public IAssetManager {
public:
    static AssetManagerAddressed* Instance();

    /// Starts the asset system: the catalog is read now, and a check asked
    /// before it is in hand waits for it.
    void Init() override;
    /// The content server: "", a folder, or an http(s) address. Takes effect at
    /// once when the layer has started, else at Init.
    void SetRemoteURL(const std::string& url) override;
    std::shared_ptr<AssetOperationHandle> IsAssetDownloaded(const AssetAddress& address) override;
    std::shared_ptr<AssetOperationHandle> IsValidAddress(const AssetAddress& address) override;

    const std::string& RemoteURL() const { return remoteURL_; }

    /// Goes back to the catalog that ships with the game when another is in
    /// hand (a kept download); true when it did.
    static bool UseShippedCatalog();
    /// The version of the catalog in hand; 0 before one is.
    static int CatalogVersion();
    /// Calls onRead on a later frame once the content server's catalog has
    /// been taken or refused (at once when that is already so).
    static void WhenContentServerRead(std::function<void(bool adopted)> onRead);

    /// The object with the layer's three components, added to the start-up scene.
    static engine::GameObject& AddTo(engine::Scene& scene);

protected:
    void Awake() override;  // registers, takes the settings' content server, Init
    void OnDestroy() override;

private:
    engine::Routine CheckAddress(std::shared_ptr<AssetOperationHandle> handle);
    engine::Routine CheckDownloadSize(std::shared_ptr<AssetOperationHandle> handle);

    std::string remoteURL_;
};

}  // namespace game
