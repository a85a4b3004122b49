/*
 * Starts a guard timer and the dependency check side by side, then branches on the answer: an
 * available platform leads to Initialize, another status or an exception to the default texts.
 * OnLoadingDone can be reached from the fetch's callback, the guard and the branch without a
 * remote configuration manager, so it must bear repeated calls.
 */
#include "game/MainGame/Analytics/ServicesManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

void ServicesManager::Awake() {
    Manager::Awake();
    // Only the registered instance goes on, so a duplicate does not start a second check and
    // fetch.
    if (!IsRegisteredInstance()) return;
    Init();
}

void ServicesManager::Init() {
    // Started before the check: a check that fails, or never answers, must
    // not hold the start-up for ever.
    StartCoroutine(ReleaseGuard());
    try {
        engine::AppServices::CheckAndFixDependenciesAsync(
            [weak = engine::Weak<ServicesManager>(this)](engine::DependencyStatus status) {
                if (ServicesManager* services = weak.Get()) services->OnDependencyChecked(status);
            });
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(error.what()) + " Async task failed");
        // Fills the records but does not end the loading; the guard started above does that.
        if (RemoteConfigServiceManager* remoteConfigs = RemoteConfigs()) remoteConfigs->InitWithDefaults();
    }
}

void ServicesManager::OnDependencyChecked(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status == engine::DependencyStatus::Available) {
        Initialize();
        return;
    }
    engine::Log::Error(std::string("Could not resolve all dependencies: ") +
                       engine::AppServices::Name(status));
    if (RemoteConfigServiceManager* remoteConfigs = RemoteConfigs()) remoteConfigs->InitWithDefaults();
}

void ServicesManager::Initialize() {
    EventAnalyticsManager* events = _eventAnalyticsManager.Get();
    // The linked manager comes first, the running instance is the fallback, and a service with
    // neither is skipped.
    if (events == nullptr) events = EventAnalyticsManager::Instance();
    if (events != nullptr) events->Init();
    CrashReportManager* crashes = _crashReportManager.Get();
    if (crashes == nullptr) crashes = CrashReportManager::Instance();
    if (crashes != nullptr) crashes->Init();
    RemoteConfigServiceManager* remoteConfigs = RemoteConfigs();
    if (remoteConfigs == nullptr) {
        engine::Log::Warning(
            "services: no remote configuration manager; the start-up goes on with the defaults");
        OnLoadingDone();
        return;
    }
    // The callback runs at the end of the fetch or at the manager's own timer, whichever is first.
    remoteConfigs->Init([weak = engine::Weak<ServicesManager>(this)] {
        if (ServicesManager* services = weak.Get()) services->OnLoadingDone();
    });
}

engine::Routine ServicesManager::ReleaseGuard() {
    co_await engine::WaitSeconds(kReleaseSeconds);
    OnLoadingDone();  // harmless when the fetch released first
}

RemoteConfigServiceManager* ServicesManager::RemoteConfigs() {
    if (RemoteConfigServiceManager* remoteConfigs = _remoteConfigServiceManager.Get()) return remoteConfigs;
    return RemoteConfigServiceManager::Instance();
}

}  // namespace game
