#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/AssetManagement/ILoader.h"

namespace game {

/// Loads typed assets by address: the address's packs are fetched when they
/// are not on the device, checked, and read into an asset of type T by T's
/// registered reader (AssetReaders). The packs, and the sprites they bring,
/// stay loaded until every handle holding them is unloaded. Answers at once
/// with a handle that a routine of this component fills in each frame. One on
/// the persistent start-up scene; reached through Instance().
class LoaderAddressed final : public engine::Behaviour, public ILoader {
public:
    static LoaderAddressed* Instance();

    /// T's reader must be registered; without one the load fails with a text.
    template <class T>
    std::shared_ptr<LoadOperationHandle<T>> LoadAsset(const AssetAddress& address) {
        auto handle = std::make_shared<LoadOperationHandle<T>>();
        handle->assetAddress = address;
        LoadAsset(handle, AssetReaders::For<T>());
        return handle;
    }
    void LoadAsset(const std::shared_ptr<LoadOperationHandleBase>& handle, AssetReader reader) override;
    /// Releases what the handle holds; its data() is null afterwards.
    void Unload(LoadOperationHandleBase& handle) override;
    /// The same for a load handle alone. Release is immediate, so there is no
    /// separate sweep of unused assets to ask for.
    void UnloadAsset(std::shared_ptr<AssetLoadHandle>& loadHandle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Load(std::shared_ptr<LoadOperationHandleBase> handle, AssetReader reader);
};

}  // namespace game
