#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/AssetManagement/IDownloader.h"

namespace game {

/// Downloads an address with everything it depends on onto the device. Answers
/// at once with a handle that a routine of this component fills in each frame;
/// retries nothing (its callers do). A download its caller stops following
/// still runs to its end here. One on the persistent start-up scene; reached
/// through Instance().
class DownloaderAddressed final : public engine::Behaviour, public IDownloader {
public:
    static DownloaderAddressed* Instance();

    std::shared_ptr<DownloadOperationHandle> DownloadAsset(const AssetAddress& address) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Download(std::shared_ptr<DownloadOperationHandle> handle);
};

}  // namespace game
