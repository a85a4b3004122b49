#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Brings the outside services up at start-up and holds the start-up until
/// the remote configuration has been handed to the records (2 s at most).
/// The local services need no dependency check, so it starts them as soon as
/// it wakes. One start-up manager on the persistent objects, for the whole
/// run; its object carries a manual ManagerInstanceLoader.
class ServicesManager final : public Manager<ServicesManager> {
public:
    /// Set by the scene builder, else the running one; without any the
    /// start-up is released at once.
    engine::Weak<RemoteConfigServiceManager> _remoteConfigServiceManager;

    void Init();

protected:
    void Awake() override;  // registers, then Init

private:
    void Initialize();
};

}  // namespace game
