#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/services/AppServices.h"
#include "game/MainGame/Analytics/CrashReportManager.h"
#include "game/MainGame/Analytics/EventAnalyticsManager.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Brings the outside services up at start-up: waits for the services
/// platform's dependency check, then opens the first analytics service,
/// tags the crash reporter and starts the remote-configuration fetch. Holds
/// the start-up until the fetched texts are in the records, 2 s at most;
/// when the platform is unavailable the records take their default texts
/// and the start-up goes on after those 2 s. One start-up manager on the
/// persistent objects, for the whole run; its object carries a manual
/// ManagerInstanceLoader.
class ServicesManager final : public Manager<ServicesManager> {
public:
    static constexpr float kReleaseSeconds = RemoteConfigServiceManager::kReleaseSeconds;  // game time

    // Set by the scene builder, else the running ones.
    engine::Weak<EventAnalyticsManager> _eventAnalyticsManager;
    engine::Weak<CrashReportManager> _crashReportManager;
    engine::Weak<RemoteConfigServiceManager> _remoteConfigServiceManager;

    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

    void Init();        // the release guard, then the dependency check
    void Initialize();  // once the platform is available

protected:
    void Awake() override;  // registers, then Init

private:
    engine::Routine ReleaseGuard();
    void OnDependencyChecked(engine::DependencyStatus status);
    RemoteConfigServiceManager* RemoteConfigs();
};

}  // namespace game
