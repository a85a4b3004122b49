/*
 * Simulates the dependency check from two static fields: the answer is taken during the call and
 * posted to the main thread.
 */
#include "engine/services/AppServices.h"

#include <stdexcept>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/StaticResets.h"

namespace engine {

void AppServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // A static initialiser runs once, so the reset is registered a single time however many checks
    // follow.
    static const bool registered = [] {
        StaticResets::Register([] {
            nextStatus = DependencyStatus::Available;
            failToStart = false;
        });
        return true;
    }();
    (void)registered;
    if (failToStart) throw std::runtime_error("the services platform cannot start its check");
    // Copied now, so changing nextStatus before the callback runs does not alter this answer.
    DependencyStatus status = nextStatus;
    MainThread::Post([onDone = std::move(onDone), status] {
        if (onDone) onDone(status);
    });
}

const char* AppServices::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum.
    return "UnavailableOther";
}

}  // namespace engine
