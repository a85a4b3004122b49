#pragma once
#include <functional>

namespace engine {

/// What the services platform's dependency check answers.
enum class DependencyStatus {
    Available,            // every service may start
    UnavailableDisabled,  // switched off on this device
    UnavailableMissing,   // a part the platform needs is not installed
    UnavailableOther,     // any other reason; also the status before the check answers
};

/// The platform that hosts the analytics, remote-configuration and crash
/// services. Here every service is local, so the check always finds them
/// available; tests make it unavailable (nextStatus) or make starting it throw
/// (failToStart). Program-wide; StaticResets::RunAll puts both back.
class AppServices final {
public:
    static inline DependencyStatus nextStatus = DependencyStatus::Available;
    static inline bool failToStart = false;

    /// Starts the check; onDone runs on the main thread at the next frame
    /// start, never inside the call. Throws std::runtime_error when failToStart.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    static const char* Name(DependencyStatus status);
};

}  // namespace engine
