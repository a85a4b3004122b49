#include "game/MainGame/Analytics/ServicesManager.h"

#include "engine/core/Log.h"

namespace game {

void ServicesManager::Awake() {
    Manager::Awake();
    if (!IsRegisteredInstance()) return;
    Init();
}

void ServicesManager::Init() {
    Initialize();
}

void ServicesManager::Initialize() {
    RemoteConfigServiceManager* remoteConfig = _remoteConfigServiceManager.Get();
    if (remoteConfig == nullptr) remoteConfig = RemoteConfigServiceManager::Instance();
    if (remoteConfig == nullptr) {
        engine::Log::Warning(
            "services: no remote configuration manager; the start-up goes on with the defaults");
        OnLoadingDone();
        return;
    }
    remoteConfig->Init([weak = engine::Weak<ServicesManager>(this)] {
        if (ServicesManager* services = weak.Get()) services->OnLoadingDone();
    });
}

}  // namespace game
